/*
 * Places the tray's active children side by side along local x. Activation, a change of children
 * and RefreshLayout all lead to ArrangeChildren, which first measures the slots and then walks a
 * running left edge across them.
 */
#include "game/levels/level07/level_7_lay_out.h"

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"

namespace ts {

namespace {

// A slot's width in the tray: its box collider's, or 1 (with a warning) without one.
float SlotWidth(const Transform& child) {
    const SceneObject& object = child.object();
    const auto* box = object.GetComponent<BoxCollider2D>();
    if (!box) {
        Log::Warning("Child " + object.name() + " is missing a BoxCollider2D.");
        return 1;
    }
    // The scale counts because positions are set in the tray's space: a box 2 wide at scale 0.5
    // takes up 1.
    return box->size.x * child.localScale().x;
}

}  // namespace

void Level_7_LayOut::OnActivated() {
    ArrangeChildren();
}

void Level_7_LayOut::OnChildrenChanged() {
    ArrangeChildren();
}

void Level_7_LayOut::RefreshLayout() {
    ArrangeChildren();
}

void Level_7_LayOut::ArrangeChildren() {
    Transform& tray = transform();
    int count = tray.childCount();
    if (count == 0) return;
    std::vector<Transform*> shown;
    std::vector<float> widths;
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        Transform* child = tray.GetChild(i);
        if (!child->object().activeSelf()) continue;
        // Both lists grow together, so one index means the same slot in each.
        shown.push_back(child);
        widths.push_back(SlotWidth(*child));
        sum += widths.back();
    }
    // The gaps are counted for every slot, shown or not, as the row was designed.
    float x = centered ? -(sum + spacing * static_cast<float>(count - 1)) / 2 : 0;
    // x is the left edge of the next slot, while the position set is its centre. Two slots 1 and 2
    // wide, 0.5 apart and centred, start at -(3 + 0.5) / 2 = -1.75 and get centres -1.25 and 0.75.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Vec3 at = shown[i]->localPosition();
        shown[i]->SetLocalPosition({x + widths[i] / 2, at.y, at.z});
        x += widths[i] + spacing;
    }
}

void Level_7_LayOut::Describe(Describer<Level_7_LayOut>& d) {
    d.Field("spacing", &Level_7_LayOut::spacing)
        .Field("centered", &Level_7_LayOut::centered)
        .Method("RefreshLayout", &Level_7_LayOut::RefreshLayout);
}

}  // namespace ts
