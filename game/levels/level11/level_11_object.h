#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level11/level_11.h"

namespace ts {

// A tool the player drags onto the hiding place of the same id. While held it shows its
// child (the lit beam of the torch); a taken tool opens the place (myOnActions on,
// myOffActions off, the place no longer takes drops), plays its own sound and goes. It
// counts no step: the thief it uncovers does, once caught.
class Level_11_Object : public DraggableItem<Level_11> {
  public:
    int id = 0;
    // Kept with the item's scene data; every refused drop here comes back.
    bool is_allowed_to_return = true;
    std::vector<Ref<SceneObject>> myOnActions;
    std::vector<Ref<SceneObject>> myOffActions;
    Ref<SceneObject> child;
    AudioClipPtr mySoundClip;

    static constexpr double kOffDelay = 0.05;

    static void Describe(Describer<Level_11_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override;
    void OnReturnFinished() override;
};

}  // namespace ts
