#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level14/level_14.h"

namespace ts {

template <class T>
class Describer;

// A thing that gets the room ready (the key for the glass case, the bone for the dog):
// dropped on its place it switches the scene's objects, plays its sound and is gone. It
// counts no step. Nothing is picked up once the level is won or lost.
class Level_14_Object : public DraggableItem<Level_14> {
  public:
    int id = 0;
    bool is_allowed_to_return = true;
    std::vector<Ref<SceneObject>> myOnActions;
    std::vector<Ref<SceneObject>> myOffActions;
    AudioClipPtr mySoundClip;

    static constexpr int kHeldOrder = 2060;
    static constexpr double kOffDelay = 0.01;

    Level_14_Object();

    static void Describe(Describer<Level_14_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

}  // namespace ts
