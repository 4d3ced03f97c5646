#pragma once

#include "engine/core/describe.h"
#include "game/core/drop_target.h"
#include "game/levels/level11/level_11.h"

namespace ts {

// A hiding place that opens to one tool: the item of the same id.
class Level_11_Panel : public DropTarget<Level_11> {
  public:
    static void Describe(Describer<Level_11_Panel>& d) { DropTarget::Describe(d); }
};

}  // namespace ts
