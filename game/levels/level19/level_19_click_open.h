#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level19/level_19.h"

namespace ts {

// The girl's flat car: a tap, while nobody acts, sends her off with the pump (the car
// sequence). The tap itself does not ask whether the level is still playing: after a
// failure it still switches its objects and reports its step, and only the pumping stays
// away.
class Level_19_ClickOpen : public TapTarget<Level_19> {
  public:
    static void Describe(Describer<Level_19_ClickOpen>& d) { TapTarget::Describe(d); }

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
    void OnTapped() override { level->CarInAction(myHintNumberValue); }
};

}  // namespace ts
