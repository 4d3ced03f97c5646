#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/fill_method.h"
#include "engine/render/sprite.h"

namespace ts {

// One corner of a triangle. `at` is where it lands in the quad the item is drawn on (0, 0 its
// bottom-left corner, 1, 1 its top-right); `picture` is where it lies in the whole picture,
// for texture coordinates and gradients (0, 0 bottom-left). Both are in [0, 1].
struct MeshVertex {
    Vec2 at;
    Vec2 picture;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle
};

// What to mesh: a shape (None for a plain rectangle: an emoji, an image without a sprite) on
// a quad of `size` world units that shows the `shown` part of the picture (what a horizontal
// or vertical fill leaves), or the slice of a radial fill, a pie growing clockwise from twelve
// o'clock.
struct ShapeRequest {
    SpriteShape shape = SpriteShape::None;
    Vec2 size{1, 1};
    float cornerRadius = 0;  // world units, of a roundrect
    Rect shown{0, 0, 1, 1};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    int circleSegments = 48;  // for a whole circle; corners take a quarter each
};

// Triangles covering the visible part of the picture. Empty when nothing shows.
ShapeMesh BuildShapeMesh(const ShapeRequest& request);

}  // namespace ts
