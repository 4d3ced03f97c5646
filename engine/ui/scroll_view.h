#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"

namespace ts {

template <class T>
class Describer;

class RectTransform;

// A list the pointer drags: a press on the viewport or anything in it that turns into a
// drag (the pointer moves kDragThreshold pixels) moves `content` along the allowed axes.
// Past the content's ends the drag stretches less and less, and on release the content
// springs back inside in about `elasticity` seconds; otherwise it glides on, keeping
// `decelerationRate` of its speed per second. The viewport (its own rect unless set)
// clips the UI content below it and catches presses itself.
//
// Switching it off ends its drag and its glide at once; switched on again it waits for
// a new press, and does not take over a pointer that is already down.
class ScrollView : public Component, public DrawScopeSource {
  public:
    static constexpr float kDragThreshold = 10;  // screen pixels

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;

    const RectTransform* viewportRect() const;
    std::optional<Rect> ViewportWorldRect() const;
    // Content speed in its parent's units per second.
    Vec2 velocity() const { return velocity_; }
    bool holdsPointer() const { return pressed_; }
    bool dragging() const { return dragging_; }

    // The pointer, as the UI system routes it: a press on this view, the pointer held at
    // a screen point, the release.
    void BeginPress(Vec2 screen);
    void HoldAt(Vec2 screen);
    void EndPress();
    // One frame of game time: springs back, glides, and measures the drag's speed.
    void Advance(float dt);

    void NarrowScope(DrawScope& scope) const override;
    void OnCreated() override;
    void OnDeactivated() override { StopMotion(); }

    static void Describe(Describer<ScrollView>& d);

  protected:
    void OnEnabledChanged() override;

  private:
    void StopMotion();
    bool Usable() const;
    // The pointer in the units of the content's parent.
    Vec2 PointerLocal(Vec2 screen) const;
    // Rectangles in the units of the content's parent.
    Rect ViewLocal() const;
    Rect ContentLocal() const;
    // The move that brings the content, shifted by `delta`, back inside the viewport.
    Vec2 Offset(Vec2 delta) const;
    void MoveContent(Vec2 anchoredPosition);

    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressScreen_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previous_;
};

}  // namespace ts
