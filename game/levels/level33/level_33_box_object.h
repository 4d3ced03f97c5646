#pragma once

#include "engine/core/describe.h"
#include "game/levels/level33/level_33_click_open.h"

namespace ts {

// A box that opens once to a tap, as the room's other tap targets do. A box that holds
// something noisy (isForDeath) fails the level as it opens: the noise brings the zombie in.
// Boxes have no onComplete in scene data; what they hold is their onObjs.
class Level_33_BoxObject : public Level_33_ClickOpen {
  public:
    bool isForDeath = false;

    static void Describe(Describer<Level_33_BoxObject>& d) {
        TapTarget::Describe(d);
        d.Field("isStep", &Level_33_BoxObject::isStep)
            .Field("isForDeath", &Level_33_BoxObject::isForDeath);
    }

  protected:
    void OnTapped() override;
};

}  // namespace ts
