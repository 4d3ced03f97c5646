#pragma once

#include "engine/core/describe.h"
#include "game/core/tap_target.h"
#include "game/levels/level33/level_33.h"

namespace ts {

// Something in the girl's room that reacts once to a tap (the wardrobe, the girl): it
// counts a step when it is one (isStep), and its onComplete runs `time` later. It takes no
// tap while the level is won, lost or busy.
class Level_33_ClickOpen : public TapTarget<Level_33> {
  public:
    bool isStep = false;

    static void Describe(Describer<Level_33_ClickOpen>& d) {
        TapTarget::Describe(d);
        d.Field("isStep", &Level_33_ClickOpen::isStep);
    }

  protected:
    bool LevelAllows() const override { return level->IsIdle(); }
    void OnTapped() override;
};

}  // namespace ts
