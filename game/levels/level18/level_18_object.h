#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level18/level_18.h"

namespace ts {

template <class T>
class Describer;

// Something of the room that makes the boy fall when dropped on him. It goes down with
// him as myItem, the picture of it beside the falling boy; the trimmer (isTrimmer) cuts
// his hair as well. Each thing is taken once. Pressed while he is falling, it shakes in
// place with the refusal sound.
class Level_18_Object : public DraggableItem<Level_18> {
  public:
    Ref<SceneObject> myItem;
    bool isTrimmer = false;
    AudioClipPtr mySoundClip;

    static constexpr int kHeldOrder = 2060;
    static constexpr double kOffDelay = 0.01;

    Level_18_Object();

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_18_Object>& d);

  protected:
    // Nothing is taken once the level is won or lost, nor while the boy falls.
    bool LevelAllows(DragPhase) const override { return LevelIsIdle(); }
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    // A press that every guard but the boy's fall would let through.
    bool RefusedOnlyForTheFall() const;
};

}  // namespace ts
