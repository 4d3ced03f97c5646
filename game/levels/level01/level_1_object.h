#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/core/draggable_item.h"
#include "game/levels/level01/level_1.h"
#include "game/levels/level01/level_1_rope.h"

namespace ts {

// A thing the girl can tie into her rope. It can be picked up only once the rope is long
// enough to reach it (minRopesToPlace); pressed before that, it shakes in place with the
// refusal sound so the player sees it is not yet its turn. Dropped on the girl it vanishes
// and its piece hangs from the rope's end.
class Level_1_Object : public DraggableItem<Level_1> {
  public:
    int minRopesToPlace = 0;
    Ref<Level_1_Rope> myRope;
    bool isSocks = false;
    bool isHair = false;
    std::vector<Ref<SceneObject>> offActions;

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_1_Object>& d);

  protected:
    bool LevelAllows(DragPhase phase) const override;
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    AudioClipPtr PickUpClip() const override;

  private:
    bool RopeReachesMe() const;
    // A press that every guard but the rope's length would let through.
    bool RefusedOnlyForTheRope() const;
};

}  // namespace ts
