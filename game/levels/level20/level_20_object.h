#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level20/level_20.h"

namespace ts {

template <class T>
class Describer;

// A thing for the strongman to lift, dropped on him. Once he takes it, myItem shows it in
// his hand and the dragged item goes; the deadly one (isForDeath) loses the level instead.
// Nothing is taken while he lifts: pressed then, an item shakes in place with the refusal
// sound.
class Level_20_Object : public DraggableItem<Level_20> {
  public:
    Ref<SceneObject> myItem;
    bool isForDeath = false;

    static constexpr int kHeldSortingOrder = 2060;
    static constexpr double kOffDelay = 0.01;

    Level_20_Object();

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_20_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsIdle(); }
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    // A press that every guard but the man's lifting would let through.
    bool RefusedOnlyWhileLifting() const;
};

}  // namespace ts
