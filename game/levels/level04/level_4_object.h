#pragma once

#include "game/core/draggable_item.h"
#include "game/levels/level04/level_4.h"

namespace ts {

// A valuable (money, gems, gold): dropped on any spot that is still poor it makes that
// spot rich and goes away a moment later; anywhere else it flies back. Valuables keep
// answering after the win; by then no spot is left to take them.
class Level_4_Object : public DraggableItem<Level_4> {
  public:
    static constexpr float kOffDelay = 0.05f;

    static void Describe(Describer<Level_4_Object>& d) { DraggableItem::Describe(d); }

  protected:
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

}  // namespace ts
