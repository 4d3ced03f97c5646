#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/drawable.h"

namespace ts {

template <class T>
class Describer;

class Canvas;

// A transform laid out in canvas units (reference pixels) inside its parent's rectangle:
// the anchors pick a point or stretch of the parent, the pivot is the point of this
// rectangle that sits at `anchoredPosition` from there, and `sizeDelta` is the size beyond
// the anchors' stretch.
//
// It is still a Transform: the UI writes its local position from the layout at every phase
// (and at once through ApplyLayout), so sprites and colliders below a UI element follow it
// in the world. A move made to the Transform itself (a parent change that keeps the world
// pose, a position tween) is folded back into anchoredPosition. A rect whose parent is no
// UI element keeps the position it is given.
class RectTransform : public Transform, public UiRect {
  public:
    RectTransform() : Transform(RectTag{}) {}

    // The transform as a RectTransform, or null when it is a plain one.
    static RectTransform* Of(Transform& t) {
        return t.isRect() ? static_cast<RectTransform*>(&t) : nullptr;
    }
    static const RectTransform* Of(const Transform& t) {
        return t.isRect() ? static_cast<const RectTransform*>(&t) : nullptr;
    }
    // The rectangle that rects below `parent` are laid out in, in its units: a UI element's
    // rect or a canvas's; none under anything else.
    static std::optional<Rect> AreaOf(const Transform& parent);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // As of the last layout for the parent's part; its own fields are read as they are.
    Rect rect() const override;
    // Corners in the world: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> WorldCorners() const;
    // Axis-aligned around a turned element.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // The point of `parent` (the area this rect is laid out in) that anchoredPosition
    // counts from.
    Vec2 AnchorPoint(const Rect& parent) const;

    // Places this transform from its layout fields now.
    void ApplyLayout();
    // The same, given the area its parent lays it out in (AreaOf its parent), for a layout
    // that walks down the hierarchy and has it at hand.
    void ApplyLayout(const std::optional<Rect>& parentArea);

    void OnCreated() override;
    void OnActivated() override;

    static void Describe(Describer<RectTransform>& d);

  private:
    friend class Canvas;

    // The canvas on this object when it maps this rectangle onto a camera.
    const Canvas* MappingCanvas() const;
    // Constructed, and not the rectangle of a canvas mapped onto a camera.
    bool PlacedByLayout() const;
    void Place(const std::optional<Rect>& parentArea);
    Rect RectIn(const std::optional<Rect>& parentRect) const;

    // The canvas on this object, which tells it once it is created: only a created canvas
    // is ever mapped.
    Ref<Canvas> canvas_;
    // What the last layout saw: the parent, and where it put the local position (none
    // when the parent was no UI element). A first layout takes anchoredPosition as given;
    // a later one under a new parent keeps the pose the parent change left.
    bool laidOut_ = false;
    const Transform* placedParent_ = nullptr;
    std::optional<Rect> parentRect_;
    std::optional<Vec2> placedAt_;
};

}  // namespace ts
