#pragma once

#include "engine/core/describe.h"
#include "game/core/drop_target.h"
#include "game/levels/level07/level_7.h"

namespace ts {

// Something in the house that a tool is for: it takes the tool of its id, or of idTwo
// (50, no tool's, unless the scene gives one).
class Level_7_Panel : public DropTarget<Level_7> {
  public:
    static constexpr int kNoSecondId = 50;

    int idTwo = kNoSecondId;

    bool Accepts(int itemId) const override { return itemId == id || itemId == idTwo; }

    static void Describe(Describer<Level_7_Panel>& d) {
        DropTarget::Describe(d);
        d.Field("idTwo", &Level_7_Panel::idTwo);
    }
};

}  // namespace ts
