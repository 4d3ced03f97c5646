#pragma once

#include "engine/core/describe.h"
#include "game/core/tap_target.h"
#include "game/levels/level36/level_36.h"

namespace ts {

// A thing of the room that answers a question with a tap (the bag of colour cards, the
// footprints, the window, the cat). Its collider opens when its question is asked; a tap
// that answers (isStep) runs onComplete at once, which calls the level's clue. It is refused
// only while a clue is acted out: a won or lost level does not stop it.
class Level_36_ClickOpen : public TapTarget<Level_36> {
  public:
    bool isStep = false;

    static void Describe(Describer<Level_36_ClickOpen>& d) {
        TapTarget::Describe(d);
        d.Field("isStep", &Level_36_ClickOpen::isStep);
    }

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
    void OnTapped() override;
    bool CompletesAfterTime() const override { return false; }
};

}  // namespace ts
