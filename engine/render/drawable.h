#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/renderer.h"

namespace ts {

class DrawBuilder;

// A component that shows something. The render system asks every enabled one on an
// active object, in hierarchy order, for its draw items.
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual void AppendDrawItems(DrawBuilder& out) const = 0;
};

// What the objects above (and the object itself) say about how UI content is drawn.
struct DrawScope {
    // The nearest canvas: UI content draws at its sorting order. Null outside any canvas.
    const Renderer* canvas = nullptr;
    bool canvasShown = true;  // a switched-off canvas hides its UI content
    // The viewport of the enclosing scroll views, in world units; it clips UI content.
    std::optional<Rect> clip;
};

// A component that changes the scope of its object and everything below it (a canvas, a
// scroll view's viewport).
class DrawScopeSource {
  public:
    virtual ~DrawScopeSource() = default;
    virtual void NarrowScope(DrawScope& scope) const = 0;
};

// A transform laid out in canvas units (the UI's RectTransform), so that the renderer can
// place UI content without knowing the UI module.
class UiRect {
  public:
    virtual ~UiRect() = default;
    // In its own units, relative to its pivot.
    virtual Rect rect() const = 0;
};

}  // namespace ts
