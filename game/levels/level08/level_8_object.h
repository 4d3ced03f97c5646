#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level08/level_8.h"

namespace ts {

template <class T>
class Describer;

// Something lying in the classroom that sends a student away when dropped on them: the
// step of its id. While it is held the seated students are ready to take it; a drop on
// anything else, or on a student already leaving, brings it back.
class Level_8_Object : public DraggableItem<Level_8> {
  public:
    int id = 0;
    bool is_allowed_to_return = true;
    // On when the item is taken; handed to the step, which hides them when it counts.
    std::vector<Ref<SceneObject>> myActions;
    std::vector<Ref<SceneObject>> myOffActions;
    AudioClipPtr mySoundClip;

    static constexpr double kOffDelay = 0.05;

    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_8_Object>& d);

  protected:
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override;
};

}  // namespace ts
