#pragma once

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/draggable_item.h"
#include "game/levels/level36/level_36.h"

namespace ts {

// A thing of the room that answers a question when dragged onto its place (the magnifying
// glass onto the maids, the wine glass onto the scanner). Its collider opens when its
// question is asked, and its own drop target (myPanelCol) only while it is held, with
// myChildObj showing it is held. Dropped on a trigger it is used: onActions show what it
// did, onComplete (isStep) calls the level's clue, and it goes a moment later without
// being moved there. Anywhere else it slides back. The level gives it no sounds.
class Level_36_Object : public DraggableItem<Level_36> {
  public:
    bool isStep = false;
    Ref<SceneObject> myChildObj;
    Ref<Collider2D> myPanelCol;
    std::vector<Ref<SceneObject>> onActions;
    std::vector<Ref<SceneObject>> offActions;
    SceneEvent onComplete;

    static constexpr int kHeldSortingOrder = 80;
    static constexpr double kOffDelay = 0.01;

    Level_36_Object();

    void OnFirstFrame() override;
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_36_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsIdle(); }
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override { ShowHeld(true); }

  private:
    void ShowHeld(bool held);
};

}  // namespace ts
