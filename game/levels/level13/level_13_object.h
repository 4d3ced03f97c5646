#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level13/level_13.h"

namespace ts {

template <class T>
class Describer;

// A thing dragged into the beach party. A tying thing (with myTie, the tie that ends up on
// the girl) sends the boy to tie the next dancer; the shovel (ishovel) digs where it is
// dropped on the shovel's own layer; the crab (isForDeath) bites the boy. Nothing can be
// picked up while the boy acts: a press then shakes the thing in place with the refusal
// sound. Cloth things rustle when picked up. Accepted, a thing reports its hint step and
// vanishes a moment later.
class Level_13_Object : public DraggableItem<Level_13> {
  public:
    bool is_allowed_to_return = true;
    Ref<SceneObject> myTie;
    bool isForDeath = false;
    bool ishovel = false;
    bool isClothType = false;

    static constexpr double kOffDelay = 0.05;

    void OnFirstFrame() override;
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_13_Object>& d);

  protected:
    // A win or a death blocks nothing by itself: the boy stays busy after the bite.
    bool LevelAllows(DragPhase phase) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    int DropLayerMask() const override;
    AudioClipPtr PickUpClip() const override;

  private:
    // A press that every guard but the boy's being busy would let through, while playing.
    bool RefusedForTheBusyBoy() const;
};

}  // namespace ts
