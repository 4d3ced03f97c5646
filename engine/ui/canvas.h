#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/renderer.h"
#include "engine/render/drawable.h"

namespace ts {

template <class T>
class Describer;

class Camera;

// The root of a piece of UI. Its content is laid out in canvas units and draws at the
// canvas's one sorting order, in hierarchy order, among the sprites of the world.
//
// A root canvas that renders through the camera is placed on the world rectangle of its
// world camera (the main camera while none is set): its size in canvas units follows the
// reference resolution scaled to the screen by the match rule (0 keeps the reference
// width, 1 the reference height, values between blend the two scales geometrically), and
// its scale turns canvas units into world units, so canvas and world share one space. Any
// other canvas keeps its own transform, and its size is its rect's (or the reference
// resolution without one).
class Canvas : public Renderer, public DrawScopeSource {
  public:
    Vec2 referenceResolution{1080, 1920};
    float match = 0;
    bool renderThroughCamera = true;
    Ref<Camera> worldCamera;

    // No canvas above it.
    bool isRoot() const;
    // Its size in canvas units while it is mapped onto a camera, as the last layout found.
    const std::optional<Vec2>& mappedSize() const { return mappedSize_; }
    // Its rectangle in canvas units, around its pivot.
    Rect rect() const;
    // Puts a canvas that renders through the camera where the camera looks, at the size
    // the screen gives it; other canvases are left alone.
    void ApplyCameraMapping();

    void NarrowScope(DrawScope& scope) const override;
    void OnCreated() override;
    void OnActivated() override;

    static void Describe(Describer<Canvas>& d);

  private:
    const Camera* MappingCamera() const;

    std::optional<Vec2> mappedSize_;
};

}  // namespace ts
