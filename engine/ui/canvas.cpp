/*
 * Fits a root canvas to its camera's view and tells the UI below how large it is in canvas units.
 * ApplyCameraMapping stores the size in mappedSize_, which rect() and the canvas's own
 * RectTransform then read, so it has to run before the content is laid out. Creation registers the
 * canvas with the UiSystem, and activation asks that system for a layout.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/draw_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ts {

bool Canvas::isRoot() const {
    for (SceneObject* o = object().parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

const Camera* Canvas::MappingCamera() const {
    if (!renderThroughCamera || !isRoot()) return nullptr;
    const Camera* camera = worldCamera ? worldCamera.get() : Camera::Main();
    if (!camera) return nullptr;
    Rect pixels = camera->PixelRect();
    // An empty viewport would put a zero into the logarithms and divisions of ApplyCameraMapping.
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    return camera;
}

Rect Canvas::rect() const {
    if (const RectTransform* own = RectTransform::Of(transform())) return own->rect();
    return CenteredRect({}, mappedSize_.value_or(referenceResolution));
}

void Canvas::ApplyCameraMapping() {
    // Cleared first, so a canvas that stops being mapped does not keep its old size in rect().
    mappedSize_.reset();
    const Camera* camera = MappingCamera();
    if (!camera || referenceResolution.x <= 0 || referenceResolution.y <= 0) return;
    Rect pixels = camera->PixelRect();
    float widthScale = std::log2(pixels.width / referenceResolution.x);
    float heightScale = std::log2(pixels.height / referenceResolution.y);
    // Blending logarithms averages the scales geometrically. For a 1080x1920 reference on
    // 2160x1920 pixels they are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41, and a canvas of
    // about 1527x1358 units.
    float scale = std::exp2(LerpUnclamped(widthScale, heightScale, Clamp01(match)));
    mappedSize_ = Vec2{pixels.width / scale, pixels.height / scale};

    Rect world = camera->WorldRect();
    float unit = world.width / mappedSize_->x;
    Transform& t = transform();
    Vec2 center = world.Center();
    t.SetPosition({center.x, center.y, t.position().z});
    t.SetRotation(Quat::Identity());
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::One();
    // The parent's scale is divided out so that one canvas unit spans `unit` in the world whatever
    // holds the canvas. A parent axis scaled to 0 gives 0 instead of infinity.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    t.SetLocalScale(
        {divide(unit, parentScale.x), divide(unit, parentScale.y), divide(unit, parentScale.z)});
}

void Canvas::NarrowScope(DrawScope& scope) const {
    scope.canvas = this;
    // Combined with the earlier value, so an enabled canvas cannot show content that an outer
    // scope already hides.
    scope.canvasShown = scope.canvasShown && enabled();
}

void Canvas::OnCreated() {
    // This link lets the rect take its size from the mapping; the first canvas to claim it stays.
    if (RectTransform* own = RectTransform::Of(transform()); own && !own->canvas_)
        own->canvas_ = this;
    Engine::Current().System<UiSystem>().Track(*this);
}

void Canvas::OnActivated() {
    Engine::Current().System<UiSystem>().LayOut(*this);
}

void Canvas::Describe(Describer<Canvas>& d) {
    d.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("match", &Canvas::match)
        .Field("renderThroughCamera", &Canvas::renderThroughCamera)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("order", &Canvas::sortingOrder);
}

}  // namespace ts
