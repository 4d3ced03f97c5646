#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level10/level_10.h"

namespace ts {

// A thing of the yard the player drags onto the drop spot of its id. A ladder part
// (useForLadder) shows its own piece of the ladder on top of the ones already there and
// the man climbs onto it; the rotten one (useForDeath) makes the ladder fall instead. Any
// other item changes the scene (myOnActions on, myOffActions off) and counts no step. A
// golden item sparkles whenever it shows.
class Level_10_Object : public DraggableItem<Level_10> {
  public:
    int id = 0;
    bool useForDeath = false;
    bool useForLadder = false;
    Ref<SceneObject> myLadderPart;
    std::vector<Ref<SceneObject>> myOnActions;
    std::vector<Ref<SceneObject>> myOffActions;
    AudioClipPtr mySoundClip;
    bool isGold = false;

    static constexpr double kOffDelay = 0.05;

    void OnActivated() override;

    static void Describe(Describer<Level_10_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    void PlaceLadderPart();
    void PrepareScene(const RaycastHit2D& hit);
};

}  // namespace ts
