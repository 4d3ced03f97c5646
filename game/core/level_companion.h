#pragma once

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

// The `level` field every companion of a level has. Scene data leaves it out: the companion
// takes the nearest level script of its type above it (on its own object or an ancestor,
// inside the level's template). It is required: a companion without its level fails the
// load naming the file, the object and the field.
template <class D, class C, class Level>
void DescribeLevel(Describer<D>& d, Ref<Level> C::*member) {
    d.Field("level", member).Required().FoundAbove();
}

// A companion of its own kind (a door, a character, a tap on the boy): a script with its
// level. The usual kinds have their bases: DraggableItem, TapTarget, DropTarget.
template <class Level>
class LevelCompanion : public Script {
  public:
    Ref<Level> level;

    template <class D>
    static void Describe(Describer<D>& d) {
        DescribeLevel(d, &LevelCompanion::level);
    }
};

}  // namespace ts
