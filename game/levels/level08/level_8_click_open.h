#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/hint_step.h"
#include "game/core/tap_target.h"
#include "game/levels/level08/level_8.h"

namespace ts {

template <class T>
class Describer;

// Something in the classroom that reacts once to a tap. A step target (isStep) sends the
// first seated student away with the step of its id; another opens the way to a step, the
// first action of hint NotStrp_id, and moves the help's pointer on to the second.
class Level_8_ClickOpen : public TapTarget<Level_8> {
  public:
    bool isStep = false;
    int id = kNoHintStep;
    int NotStrp_id = kNoHintStep;
    // As for the items: on at the tap, hidden when the step counts.
    std::vector<Ref<SceneObject>> myActions;
    std::vector<Ref<SceneObject>> myOffActions;
    AudioClipPtr mySoundClip2;

    static void Describe(Describer<Level_8_ClickOpen>& d);

  protected:
    AudioClipPtr TapClip() const override;
    void OnTapped() override;
};

}  // namespace ts
