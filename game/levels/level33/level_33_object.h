#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/draggable_item.h"
#include "game/levels/level33/level_33.h"

namespace ts {

// A thing the player drags onto its place in the room (a board onto the window, the
// costume onto the girl). Dropped on any trigger of the level's drop layer it is placed:
// onActions show the result where it went, offActions hide, and it goes off a moment
// later. Its own drop target (myPanelCol) takes drops only while it is held, so each
// thing fits only its own place. A step thing (isStep) is taken, moved and let go only at
// the step of its id; pressed out of its turn it shakes where it lies.
class Level_33_Object : public DraggableItem<Level_33> {
  public:
    int id = 0;
    bool isStep = false;
    AudioClipPtr mySoundClip;
    Ref<Collider2D> myPanelCol;
    std::vector<Ref<SceneObject>> onActions;
    std::vector<Ref<SceneObject>> offActions;

    static constexpr int kHeldSortingOrder = 30;
    static constexpr double kOffDelay = 0.01;

    Level_33_Object();

    // Not a step thing, or its step has come.
    bool CheckStepNumber() const;

    void OnFirstFrame() override;
    void OnPointerPressed(const PointerEvent& event) override;
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_33_Object>& d);

  protected:
    bool LevelAllows(DragPhase phase) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override;

  private:
    void SetPanelColliderEnabled(bool enabled);
    // A press that only its step number refuses.
    bool RefusedOnlyForItsTurn() const;
};

}  // namespace ts
