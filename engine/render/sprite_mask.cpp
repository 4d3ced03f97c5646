/*
 * Finds a mask's world rectangle by projecting its centred size through the transform and taking
 * the bounds, which grow when the mask is turned.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/describe.h"
#include "engine/render/draw_geometry.h"

namespace ts {

Rect SpriteMask::WorldRect() const {
    return BoundsOf(ProjectRect(transform(), CenteredRect({}, size)));
}

void SpriteMask::Describe(Describer<SpriteMask>& d) {
    d.Field("size", &SpriteMask::size)
        .Field("frontOrder", &SpriteMask::frontOrder)
        .Field("backOrder", &SpriteMask::backOrder);
}

}  // namespace ts
