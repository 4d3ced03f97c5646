#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level18/level_18.h"

namespace ts {

template <class T>
class Describer;

// Something of the room that does its little scene once when tapped; it waits while the
// boy is falling. The deadly one (isForDeath) loses the level, the lose screen 2 s later.
class Level_18_ClickOpen : public TapTarget<Level_18> {
  public:
    bool isForDeath = false;

    static void Describe(Describer<Level_18_ClickOpen>& d);

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
    void OnTapped() override;
};

}  // namespace ts
