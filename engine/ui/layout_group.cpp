#include "engine/ui/layout_group.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ts {

namespace {

// Canvas units: far below a pixel at any screen size.
constexpr float kSettled = 1e-3f;

// A child that takes part: an active UI element (a destroyed one stays among the
// children until the end of the frame).
RectTransform* Laid(Transform& child) {
    RectTransform* rect = RectTransform::Of(child);
    const SceneObject& o = child.object();
    return rect && o.IsAlive() && o.activeSelf() ? rect : nullptr;
}

float Along(const Rect& r, bool vertical) {
    return vertical ? r.height : r.width;
}

}  // namespace

float LayoutGroup::Extent() const {
    float extent = 0;
    int count = 0;
    for (Transform* child : transform().children())
        if (RectTransform* rect = Laid(*child)) {
            extent += Along(rect->rect(), vertical);
            ++count;
        }
    return count > 0 ? extent + spacing * static_cast<float>(count - 1) : 0;
}

void LayoutGroup::Arrange() {
    RectTransform* own = RectTransform::Of(transform());
    if (!own) return;
    if (fitContent) {
        // Left alone once it is close: a stretched content's size is its sizeDelta plus a
        // share of its parent, and adding the rounded difference again and again would
        // count as a change at every phase and make the canvas lay out anew.
        float grow = padding.x + Extent() + padding.y - Along(own->rect(), vertical);
        if (std::fabs(grow) > kSettled) (vertical ? own->sizeDelta.y : own->sizeDelta.x) += grow;
    }
    Rect area = own->rect();
    float cursor = vertical ? area.y + area.height - padding.x : area.x + padding.x;
    for (Transform* child : transform().children()) {
        RectTransform* rect = Laid(*child);
        if (!rect) continue;
        Rect r = rect->rect();
        Vec2 anchor = rect->AnchorPoint(area);
        if (vertical) {
            rect->anchoredPosition.y = cursor - (1 - rect->pivot.y) * r.height - anchor.y;
            cursor -= r.height + spacing;
        } else {
            rect->anchoredPosition.x = cursor + rect->pivot.x * r.width - anchor.x;
            cursor += r.width + spacing;
        }
    }
}

void LayoutGroup::OnCreated() {
    if (!RectTransform::Of(transform()))
        Log::Error(object().Path() +
                   ": LayoutGroup needs a RectTransform (\"rect\") to lay out in");
    Engine::Current().System<UiSystem>().Track(*this);
}

void LayoutGroup::OnActivated() {
    Arrange();
}

void LayoutGroup::Describe(Describer<LayoutGroup>& d) {
    d.Field("vertical", &LayoutGroup::vertical)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("fitContent", &LayoutGroup::fitContent);
}

}  // namespace ts
