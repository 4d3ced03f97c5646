/*
 * Moves a scroll view's content by pointer drag, glide and spring. Positions, speeds and
 * rectangles are compared in the units of the content's parent, the space anchoredPosition is
 * written in. BeginPress arms a drag, HoldAt starts and follows it, and EndPress lets go. Advance
 * measures velocity_ from the content's movement while a drag lasts, then uses that speed to glide
 * or spring once it ends. Offset supplies the correction back to the ends for both HoldAt and
 * Advance.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/draw_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ts {

namespace {

// Offsets smaller than this count as inside, so a spring that has settled stops.
constexpr float kInside = 0.001f;
// Below this speed (units per second) a glide or a spring stops.
constexpr float kStopSpeed = 1;

// How far a drag that is `over` past the end moves the content: less and less, never
// more than the view's size.
float RubberDelta(float over, float viewSize) {
    // A view without size would divide by zero. Returning `over` whole cancels the correction in
    // HoldAt, so the content then simply follows the pointer.
    if (viewSize <= 0) return over;
    // With a view of 100, a drag 100 past the end shows as 1 - 1/1.55 of the view, about 35.5; the
    // result nears 100 but never passes it.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1 : 1);
}

// A critically damped spring towards `target` (as in Game Programming Gems 4, 1.10).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: smoothTime 0.1 and dt 0.02 give x = 0.4 and a decay
    // of about 0.670.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once the result has reached or passed the target, from either side; snapping there
    // prevents an overshoot.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A rectangle of world corners, in the units of the content's parent.
Rect InParent(const RectTransform& content, const std::array<Vec2, 4>& world) {
    const Transform* parent = content.parent();
    // Without a parent, the content's units are world units.
    if (!parent) return BoundsOf(world);
    Quad local;
    // The corners are 2D, so they take the parent's own depth and the inverse transform sees no
    // depth offset.
    float z = parent->position().z;
    for (size_t i = 0; i < 4; ++i)
        local[i] = parent->InverseTransformPoint({world[i].x, world[i].y, z}).xy();
    return BoundsOf(local);
}

}  // namespace

const RectTransform* ScrollView::viewportRect() const {
    // Null results when no viewport is set and this object's transform is a plain one.
    if (const RectTransform* set = viewport.get()) return set;
    return RectTransform::Of(transform());
}

std::optional<Rect> ScrollView::ViewportWorldRect() const {
    const RectTransform* view = viewportRect();
    if (!view) return std::nullopt;
    return view->WorldRect();
}

bool ScrollView::Usable() const {
    // BeginPress, HoldAt and Advance test this first, because the helpers below them dereference
    // content and viewportRect() unchecked.
    return enabled() && object().activeInHierarchy() && content && viewportRect();
}

void ScrollView::StopMotion() {
    // The content stays where it is, even past an end; the next Advance that finds the view usable
    // springs it back.
    pressed_ = dragging_ = false;
    velocity_ = {};
}

void ScrollView::OnEnabledChanged() {
    if (!enabled()) StopMotion();
}

Vec2 ScrollView::PointerLocal(Vec2 screen) const {
    const Camera* camera = Camera::Main();
    // Without a camera the drag's start point is returned, so HoldAt sees no pointer movement.
    if (!camera) return pointerStart_;
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const Transform* parent = content->parent();
    if (!parent) return world.xy();
    return parent->InverseTransformPoint({world.x, world.y, parent->position().z}).xy();
}

Rect ScrollView::ViewLocal() const {
    return InParent(*content, viewportRect()->WorldCorners());
}

Rect ScrollView::ContentLocal() const {
    return InParent(*content, content->WorldCorners());
}

// Takes the content's placed corners, so `delta` counts from where it is now. With a view from 0
// to 100 and content from 0 to 300, a delta of 20 leaves a gap at the low end and gives -20; a
// delta of -220 puts the high end at 80 and gives 20. An axis that is switched off stays zero.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Rect view = ViewLocal();
    Rect bounds = ContentLocal();
    Vec2 center = bounds.Center();
    Vec2 size{bounds.width, bounds.height};
    Vec2 viewSize{view.width, view.height};
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Content smaller than the view is held as if it filled the view, from its pivot.
        float excess = Axis(viewSize, axis) - Axis(size, axis);
        // With pivot 1, size 40 and view 100, the center drops by 60 * 0.5 = 30 and the size
        // becomes 100, which leaves the high edge where it was. After this the size is at least
        // the view's, so at most one end can leave a gap.
        if (excess > 0) {
            Axis(center, axis) -= excess * (Axis(content->pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(viewSize, axis);
        }
        float min = Axis(center, axis) - Axis(size, axis) / 2 + Axis(delta, axis);
        float max = min + Axis(size, axis);
        float viewMin = axis == 0 ? view.x : view.y;
        float viewMax = viewMin + Axis(viewSize, axis);
        if (viewMin - min < -kInside)
            Axis(offset, axis) = viewMin - min;
        else if (viewMax - max > kInside)
            Axis(offset, axis) = viewMax - max;
    }
    return offset;
}

void ScrollView::MoveContent(Vec2 anchoredPosition) {
    content->anchoredPosition = anchoredPosition;
    // Placing at once lets ContentLocal read the new corners later in the same frame.
    content->ApplyLayout();
}

void ScrollView::BeginPress(Vec2 screen) {
    if (!Usable()) return;
    pressed_ = true;
    dragging_ = false;
    pressScreen_ = screen;
    // A press halts a glide, but not the spring: Advance still corrects an offset until the press
    // becomes a drag.
    velocity_ = {};
}

void ScrollView::HoldAt(Vec2 screen) {
    if (!pressed_ || !Usable()) return;
    if (!dragging_) {
        if ((screen - pressScreen_).Length() < kDragThreshold) return;
        dragging_ = true;
        // The drag counts from the point where the threshold was passed, so the content does not
        // jump by those first pixels.
        pointerStart_ = PointerLocal(screen);
        contentStart_ = previous_ = content->anchoredPosition;
        return;
    }
    Vec2 delta = PointerLocal(screen) - pointerStart_;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 position = contentStart_ + delta;
    // The wanted position is absolute, while Offset expects a move from the current one, hence the
    // subtraction.
    Vec2 offset = Offset(position - content->anchoredPosition);
    // First pulls the position back to the end, then lets part of the excess through: 100 too far
    // in a view of 100 gives offset -100 and ends about 35.5 past the end.
    position += offset;
    Rect view = ViewLocal();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    MoveContent(position);
}

void ScrollView::EndPress() {
    // velocity_ is kept, as it is what the glide starts from.
    pressed_ = dragging_ = false;
}

void ScrollView::Advance(float dt) {
    // A zero dt would divide by zero in the speed measurement below.
    if (!Usable() || dt <= 0) return;
    Vec2 offset = Offset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // A reference into velocity_, so the spring takes over the drag's or glide's speed and
            // stores its own there.
            float& speed = Axis(velocity_, axis);
            if (Axis(offset, axis) != 0) {
                Axis(position, axis) =
                    SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                               speed, elasticity, dt);
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // falls to 135 after one second however it is split into frames.
                speed *= std::pow(decelerationRate, dt);
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
            if (std::fabs(speed) < kStopSpeed) speed = 0;
        }
        MoveContent(position);
    }
    if (dragging_ && inertia) {
        Vec2 measured = (content->anchoredPosition - previous_) / dt;
        // Smooths out jitter: a dt of 0.02 takes a fifth of the new reading, and 0.1 or more takes
        // it whole. Holding still measures zero, so the speed fades before the release.
        float blend = Clamp01(dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * blend;
    }
    previous_ = content->anchoredPosition;
}

void ScrollView::NarrowScope(DrawScope& scope) const {
    std::optional<Rect> view = ViewportWorldRect();
    if (!view) return;
    // Intersecting keeps an outer view's clip in force for nested views.
    scope.clip = scope.clip ? Intersect(*scope.clip, *view) : *view;
}

void ScrollView::OnCreated() {
    Engine::Current().System<UiSystem>().Track(*this);
}

void ScrollView::Describe(Describer<ScrollView>& d) {
    // decelerationRate is described under the shorter name "deceleration".
    d.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("vertical", &ScrollView::vertical)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("inertia", &ScrollView::inertia)
        .Field("deceleration", &ScrollView::decelerationRate)
        .Field("elasticity", &ScrollView::elasticity);
}

}  // namespace ts
