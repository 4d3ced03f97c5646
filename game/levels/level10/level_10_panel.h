#pragma once

#include "game/core/drop_target.h"
#include "game/levels/level10/level_10.h"

namespace ts {

// A drop spot of the yard: the ladder, or a place that takes one preparing item. It takes
// the item of its own id.
class Level_10_Panel : public DropTarget<Level_10> {
  public:
    static void Describe(Describer<Level_10_Panel>& d) { DropTarget::Describe(d); }
};

}  // namespace ts
