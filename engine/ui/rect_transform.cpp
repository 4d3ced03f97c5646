/*
 * Works out a UI element's rectangle from its anchors, pivot and size, and places it within its
 * parent's area. ApplyLayout leads to Place, which caches the parent's rectangle for rect() and
 * writes the local position. Parents must be placed before children, since a child reads the
 * parent's rectangle. Place also folds moves made directly on the transform back into
 * anchoredPosition, so the next layout does not undo them.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/draw_geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace ts {

namespace {

Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) {
    return {LerpUnclamped(a.x, b.x, t.x), LerpUnclamped(a.y, b.y, t.y)};
}

}  // namespace

const Canvas* RectTransform::MappingCanvas() const {
    const Canvas* canvas = canvas_.get();
    return canvas && canvas->mappedSize() ? canvas : nullptr;
}

// A RectTransform takes precedence over a canvas on the same object; a plain transform has no area
// to offer.
std::optional<Rect> RectTransform::AreaOf(const Transform& parent) {
    if (const RectTransform* rect = Of(parent)) return rect->rect();
    if (const Canvas* canvas = parent.object().GetComponent<Canvas>()) return canvas->rect();
    return std::nullopt;
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // With anchors apart, the pivot picks the point between them: anchors 0 and 1 with pivot 0.5
    // give the parent's middle.
    Vec2 anchor = LerpVec(anchorMin, anchorMax, pivot);
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Rect RectTransform::RectIn(const std::optional<Rect>& parentRect) const {
    // sizeDelta adds to the stretched share: anchors 0 to 1 in a 200 wide parent with a sizeDelta
    // of -20 give 180, running from -90 at pivot 0.5. Without a parent area it is the whole size.
    Vec2 size = sizeDelta;
    if (parentRect)
        size += Vec2{(anchorMax.x - anchorMin.x) * parentRect->width,
                     (anchorMax.y - anchorMin.y) * parentRect->height};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    if (const Canvas* canvas = MappingCanvas()) return CenteredRect({}, *canvas->mappedSize());
    // After a layout the cached parent area answers; before the first one, the parents are asked
    // afresh.
    if (laidOut_) return RectIn(parentRect_);
    return RectIn(parent() ? AreaOf(*parent()) : std::nullopt);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    return ProjectRect(*this, rect());
}

Rect RectTransform::WorldRect() const {
    return BoundsOf(WorldCorners());
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec3 local = InverseTransformPoint({world.x, world.y, position().z});
    return rect().Contains(local.xy());
}

bool RectTransform::PlacedByLayout() const {
    // A canvas mapped onto a camera sets its own position in ApplyCameraMapping, which a layout
    // would overwrite.
    return object().IsConstructed() && !MappingCanvas();
}

void RectTransform::ApplyLayout() {
    if (PlacedByLayout()) Place(parent() ? AreaOf(*parent()) : std::nullopt);
}

void RectTransform::ApplyLayout(const std::optional<Rect>& parentArea) {
    if (PlacedByLayout()) Place(parentArea);
}

void RectTransform::Place(const std::optional<Rect>& parentArea) {
    parentRect_ = parentArea;
    Vec3 local = localPosition();
    // Must be worked out before the two fields it compares are updated below.
    bool moved = laidOut_ && placedParent_ != parent();
    laidOut_ = true;
    placedParent_ = parent();
    if (!parentRect_) {
        // Forgotten so that a later placement does not measure a move from a spot that no longer
        // applies.
        placedAt_.reset();
        return;
    }
    Vec2 anchor = AnchorPoint(*parentRect_);
    // Under a new parent the old placedAt_ is in another space, so the offset is rebuilt from
    // where the element now stands. Under the same parent only the shift since the last layout is
    // added: placed at 100 and moved to 130, it gains 30. A first placement uses anchoredPosition
    // as it is.
    if (moved)
        anchoredPosition = local.xy() - anchor;
    else if (placedAt_)
        anchoredPosition += local.xy() - *placedAt_;
    Vec2 at = anchor + anchoredPosition;
    SetLocalPosition({at.x, at.y, local.z});
    placedAt_ = at;
}

void RectTransform::OnCreated() {
    Engine::Current().System<UiSystem>();
}

void RectTransform::OnActivated() {
    ApplyLayout();
}

void RectTransform::Describe(Describer<RectTransform>& d) {
    d.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("pos", &RectTransform::anchoredPosition)
        .Field("size", &RectTransform::sizeDelta);
}

}  // namespace ts
