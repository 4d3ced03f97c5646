#pragma once

#include "game/core/draggable_item.h"
#include "tests/game/levels/test_level/level_test.h"

namespace ts {

class Level_Test_Panel;

// An item of the test level the player drags: dropped on the target of its id it settles
// there, counts a step and goes away a moment later; anywhere else it flies back.
class Level_Test_Object : public DraggableItem<Level_Test> {
  public:
    int id = 0;
    float offDelay = 0.3f;

    static void Describe(Describer<Level_Test_Object>& d) {
        DraggableItem::Describe(d);
        d.Field("id", &Level_Test_Object::id).Field("offDelay", &Level_Test_Object::offDelay);
    }

  protected:
    bool LevelAllows(DragPhase phase) const override;
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

}  // namespace ts
