/*
 * Converts between screen pixels, with y down, and world units, with y up, and finds the main
 * camera. Both point conversions go through a fraction of the view: PixelRect gives the camera's
 * area on screen, WorldRect the area it sees, and the fraction is carried from one to the other.
 */
#include "engine/core/camera.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace ts {

int Screen::width() {
    return Engine::Current().screenWidth;
}
int Screen::height() {
    return Engine::Current().screenHeight;
}

namespace {

// Searches depth first, an object before its children; a dead or inactive object hides its whole
// subtree.
Camera* FirstMainCamera(Transform& t) {
    SceneObject& o = t.object();
    if (!o.IsAlive() || !o.activeInHierarchy()) return nullptr;
    for (const auto& c : o.components())
        if (auto* camera = dynamic_cast<Camera*>(c.get()))
            if (camera->IsAlive() && camera->enabled() && camera->isMain) return camera;
    for (Transform* child : t.children())
        if (Camera* camera = FirstMainCamera(*child)) return camera;
    return nullptr;
}

// The UI, input and physics ask for the main camera many times a frame; the answer is
// looked up once a frame and kept while that camera stays usable.
struct MainCameraCache {
    // Compared along with the frame, as two engines can be on the same frame count.
    const Engine* engine = nullptr;
    std::uint64_t frame = 0;
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    static MainCameraCache cache;
    Engine& engine = Engine::Current();
    Camera* cached = cache.camera.get();
    // Only a usable camera is reused; a null result is looked up again on each call.
    if (cache.engine == &engine && cache.frame == engine.frameCount() && cached &&
        cached->enabled() && cached->isMain && cached->object().activeInHierarchy())
        return cached;
    Camera* found = nullptr;
    for (Transform* root : engine.AllRoots())
        if ((found = FirstMainCamera(*root))) break;
    cache = {&engine, engine.frameCount(), found};
    return found;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Flips the viewport's bottom-left origin: on a screen 1000 pixels high, y 0.25 with height
    // 0.5 starts (1 - 0.25 - 0.5) * 1000 = 250 pixels from the top.
    return {viewport.x * w, (1.0f - viewport.y - viewport.height) * h, viewport.width * w,
            viewport.height * h};
}

float Camera::aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::WorldRect() const {
    Vec3 p = transform().position();
    float h = orthographicSize * 2.0f, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect px = PixelRect(), world = WorldRect();
    // A view without size falls back to its middle, 0.5, instead of dividing by zero.
    float u = px.width > 0 ? (screen.x - px.x) / px.width : 0.5f;
    float v = px.height > 0 ? 1.0f - (screen.y - px.y) / px.height : 0.5f;
    return {world.x + u * world.width, world.y + v * world.height,
            transform().position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    Rect px = PixelRect(), world = WorldRect();
    float u = world.width > 0 ? (worldPoint.x - world.x) / world.width : 0.5f;
    float v = world.height > 0 ? (worldPoint.y - world.y) / world.height : 0.5f;
    return {px.x + u * px.width, px.y + (1.0f - v) * px.height,
            worldPoint.z - transform().position().z};
}

void Camera::Describe(Describer<Camera>& d) {
    d.Field("size", &Camera::orthographicSize)
        .Field("background", &Camera::background)
        .Field("main", &Camera::isMain)
        .Field("depth", &Camera::depth);
}

}  // namespace ts
