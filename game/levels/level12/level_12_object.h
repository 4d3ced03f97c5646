#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "game/core/draggable_item.h"
#include "game/levels/level12/level_12.h"

namespace ts {

template <class T>
class Describer;

// A thing the man may step on, dragged onto him. Nothing can be handled while he moves;
// a trap (isForDeath) cannot be handled either until the traps unlock. A press refused for
// either reason shakes the thing in place with the refusal sound. Accepted, it shows its
// feet object under the man, reports its hint step and vanishes a moment later.
class Level_12_Object : public DraggableItem<Level_12> {
  public:
    bool is_allowed_to_return = true;
    Ref<SceneObject> myFeetObject;
    bool isForDeath = false;
    bool isFreeze = false;
    AudioClipPtr mySoundClip;

    static constexpr double kOffDelay = 0.05;
    // The camera stands twice as far as usual, so the shake swings twice as wide.
    static constexpr float kShakeReach = 0.24f;

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_12_Object>& d);

  protected:
    bool LevelAllows(DragPhase phase) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    // A press that every guard but the level's own would let through.
    bool RefusedByTheLevel() const;
};

}  // namespace ts
