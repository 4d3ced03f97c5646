/*
 * Turns scenario targets into device pixels by two routes: reference coordinates are scaled, while
 * objects are projected through the main camera from the centre of a collider or UI rectangle.
 * ScreenPointOf picks the route, and the errors thrown here name the object's path.
 */
#include "apps/scenario/screen_points.h"

#include <stdexcept>

#include "apps/scenario/scenario_objects.h"
#include "engine/core/camera.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/rect_transform.h"

namespace ts {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// The object serves only the error message; the point comes from the world position alone.
Vec2 WorldToScreen(Vec2 world, const SceneObject& object) {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("no main camera to find " + object.Path() + " through");
    return camera->WorldToScreenPoint(Vec3(world)).xy();
}

}  // namespace

Vec2 ReferenceToScreen(const Engine& engine, Vec2 reference) {
    // Each axis scales on its own: on a 540 x 1920 screen, reference 540, 960 becomes 270, 960.
    return {reference.x * static_cast<float>(engine.screenWidth) / kReferenceWidth,
            reference.y * static_cast<float>(engine.screenHeight) / kReferenceHeight};
}

Vec2 UiScreenPoint(Engine&, SceneObject& element) {
    auto* rect = dynamic_cast<RectTransform*>(&element.transform());
    if (!rect) throw std::runtime_error(element.Path() + " is not a UI element (it has no rect)");
    return WorldToScreen(rect->WorldRect().Center(), element);
}

Vec2 ScreenPointOf(Engine& engine, const ScenarioArg& target) {
    if (target.kind == ScenarioArg::Kind::Point) return ReferenceToScreen(engine, target.point);
    SceneObject& object = FindScenarioObject(engine, target.text);
    if (!object.activeInHierarchy()) throw std::runtime_error(object.Path() + " is inactive");
    std::vector<Collider2D*> colliders = object.GetComponents<Collider2D>();
    // The first enabled collider wins. Disabled ones are passed over, so an object whose colliders
    // are all off can still be found by its UI rectangle below.
    for (Collider2D* collider : colliders)
        if (collider->enabled()) return WorldToScreen(collider->WorldBounds().Center(), object);
    if (dynamic_cast<RectTransform*>(&object.transform())) return UiScreenPoint(engine, object);
    // Any collider left at this point is disabled and there is no rectangle to fall back on, so
    // the message can name that cause.
    if (!colliders.empty())
        throw std::runtime_error("the collider of " + object.Path() + " is disabled");
    throw std::runtime_error(object.Path() + " has neither a collider nor a UI rect to point at");
}

}  // namespace ts
