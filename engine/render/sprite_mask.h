#pragma once

#include <climits>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts {

template <class T>
class Describer;

// Clips the sprites that ask for it (their mask interaction) and whose sorting order lies
// in [backOrder, frontOrder] to its world rectangle: `size` world units before the
// object's scale, centred on the object.
class SpriteMask : public Component {
  public:
    Vec2 size{1, 1};
    int frontOrder = SHRT_MAX;
    int backOrder = SHRT_MIN;

    // Axis-aligned around a turned mask.
    Rect WorldRect() const;

    static void Describe(Describer<SpriteMask>& d);
};

}  // namespace ts
