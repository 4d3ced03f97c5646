#pragma once

#include "engine/core/ref.h"
#include "game/core/draggable_item.h"
#include "game/levels/level06/level_6.h"

namespace ts {

// A thing the player drags, taken only at the step of its id: onto the boy (isBoy) or onto
// the current door. A card half shows itself on the door, and the step begins once both
// halves are there. Scissors carry a picture drawn just below them, which follows their
// sorting order.
class Level_6_Object : public DraggableItem<Level_6> {
  public:
    int id = 0;
    bool isBoy = true;
    bool isScissor = false;
    bool isCard_1 = false;
    bool isCard_2 = false;
    Ref<SceneObject> card_1;
    Ref<SceneObject> card_2;

    static constexpr double kOffDelay = 0.05;

    static void Describe(Describer<Level_6_Object>& d);

  protected:
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    int DropLayerMask() const override;
    void OnPickedUp() override;
    void OnReturnFinished() override;

  private:
    void SetChildOrder(int order);
    bool BothCardHalvesShown() const;
};

}  // namespace ts
