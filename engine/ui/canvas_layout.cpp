#include "engine/ui/canvas_layout.h"

#include <cstring>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ts {

// The area a transform lays its rects out in. A plain transform's (its canvas's, if it
// holds one) is looked up when the first rect below it asks: most plain transforms below
// a canvas hold no rect.
class CanvasLayout::ParentArea {
  public:
    ParentArea(const Transform& parent, std::vector<CanvasArea>& canvasAreas)
        : parent_(&parent), canvasAreas_(&canvasAreas) {}
    explicit ParentArea(const Rect& rect) : rect_(rect) {}

    const std::optional<Rect>& rect() {
        if (!canvasAreas_) return rect_;
        if (Canvas* canvas = parent_->object().GetComponent<Canvas>()) {
            rect_ = canvas->rect();
            canvasAreas_->push_back({canvas, *rect_});
        }
        canvasAreas_ = nullptr;
        return rect_;
    }

  private:
    const Transform* parent_ = nullptr;
    // Where to note the canvas the area comes from, until it is looked up.
    std::vector<CanvasArea>* canvasAreas_ = nullptr;
    std::optional<Rect> rect_;
};

CanvasLayout::Values CanvasLayout::Values::Of(const RectTransform& rect) {
    Vec3 local = rect.localPosition();
    return {rect.anchorMin,        rect.anchorMax, rect.pivot,
            rect.anchoredPosition, rect.sizeDelta, {local.x, local.y}};
}

void CanvasLayout::Run(Canvas& canvas, std::uint64_t uiVersion) {
    placed_.clear();
    canvasAreas_.clear();
    unconstructed_.clear();
    holder_ = nullptr;
    holderArea_.reset();
    ran_ = true;
    hierarchyVersion_ = Transform::hierarchyVersion();
    uiVersion_ = uiVersion;
    Transform& root = canvas.transform();
    RectTransform* own = RectTransform::Of(root);
    if (!own) {
        LayOutBelow(root, ParentArea(root, canvasAreas_));
        return;
    }
    own->ApplyLayout();
    Note(*own);
    if ((holder_ = root.parent())) holderArea_ = RectTransform::AreaOf(*holder_);
    // A canvas mapped onto a camera gives its own rect the size it found.
    canvasAreas_.push_back({&canvas, own->rect()});
    LayOutBelow(root, ParentArea(own->rect()));
}

void CanvasLayout::LayOutBelow(Transform& parent, ParentArea area) {
    for (Transform* child : parent.children()) {
        if (RectTransform* rect = RectTransform::Of(*child)) {
            rect->ApplyLayout(area.rect());
            Note(*rect);
            if (child->childCount() > 0) LayOutBelow(*child, ParentArea(rect->rect()));
        } else {
            LayOutBelow(*child, ParentArea(*child, canvasAreas_));
        }
    }
}

void CanvasLayout::Note(const RectTransform& rect) {
    placed_.push_back({&rect, Values::Of(rect)});
    if (!rect.object().IsConstructed()) unconstructed_.push_back(&rect);
}

bool CanvasLayout::Current(std::uint64_t uiVersion) const {
    if (!ran_ || hierarchyVersion_ != Transform::hierarchyVersion() || uiVersion_ != uiVersion)
        return false;
    if (holder_ && RectTransform::AreaOf(*holder_) != holderArea_) return false;
    for (const CanvasArea& area : canvasAreas_)
        if (!area.canvas || area.canvas->rect() != area.rect) return false;
    for (const RectTransform* rect : unconstructed_)
        if (rect->object().IsConstructed()) return false;
    // Bit for bit, so that any write is seen, -0 over 0 included.
    bool same = true;
    for (const Placed& placed : placed_) {
        Values now = Values::Of(*placed.rect);
        same &= std::memcmp(&now, &placed.values, sizeof(Values)) == 0;
    }
    return same;
}

}  // namespace ts
