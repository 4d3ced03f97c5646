#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts {

template <class T>
class Describer;

// The screen in device pixels, origin at the top-left corner, y down.
struct Screen {
    static int width();
    static int height();
};

// An orthographic camera looking down -z. `orthographicSize` is half the visible height in
// world units; the viewport is a normalised rectangle of the screen (origin bottom-left).
class Camera : public Component {
  public:
    float orthographicSize = 9.6f;
    Rect viewport{0, 0, 1, 1};
    Color background{0.1f, 0.1f, 0.12f, 1};
    bool isMain = true;
    int depth = 0;  // cameras draw in increasing depth

    // The enabled camera on an active object marked main, first in hierarchy order.
    static Camera* Main();

    float aspect() const;    // width / height of the viewport in pixels
    Rect PixelRect() const;  // in screen pixels, origin top-left
    // World rectangle the camera sees.
    Rect WorldRect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z = depth along the view
    Vec3 WorldToScreenPoint(Vec3 world) const;

    static void Describe(Describer<Camera>& d);
};

}  // namespace ts
