#pragma once

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "game/core/level_companion.h"

namespace ts {

// A drop target with a number (Level_N_Panel): a draggable item finds it on the trigger
// collider its release hit (DraggableItemBase::PanelOn) and asks whether it takes the
// item's id. Levels derive from DropTarget<Level_N>, or from this base when the target
// needs no level, and add their reaction to a placed item.
class DropTargetBase : public Script {
  public:
    int id = 0;

    // The plain rule: the same number.
    virtual bool Accepts(int itemId) const { return itemId == id; }
    // Deactivates the target's own scene object.
    void Off();

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("id", &DropTargetBase::id).Method("Off", &DropTargetBase::Off);
    }
};

// A drop target of a level; its `level` is found above (see DescribeLevel).
template <class Level>
class DropTarget : public DropTargetBase {
  public:
    Ref<Level> level;

    template <class D>
    static void Describe(Describer<D>& d) {
        DropTargetBase::Describe(d);
        DescribeLevel(d, &DropTarget::level);
    }
};

}  // namespace ts
