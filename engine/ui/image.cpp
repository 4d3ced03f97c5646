/*
 * Draws a UI picture as one quad over its object's RectTransform, cut down by the fill amount.
 * Canvas, clipping and visibility come from the draw scope, and the pressed look from a linked
 * Button. That link is made from both sides, here and in Button::OnCreated, because either
 * component may be created first.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/draw_builder.h"
#include "engine/render/draw_geometry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ts {

void Image::OnCreated() {
    Engine::Current().System<UiSystem>();
    // Stays null if the button comes later; Button::OnCreated then sets it.
    button_ = object().GetComponent<Button>();
    if (!RectTransform::Of(transform()))
        Log::Warning("Image on " + object().Path() + " has no rect and will not show");
}

void Image::AppendDrawItems(DrawBuilder& out) const {
    const RectTransform* rectTransform = RectTransform::Of(transform());
    const DrawScope& scope = out.scope();
    if (!rectTransform || !scope.canvasShown) return;
    float amount = fillMethod == FillMethod::None ? 1.0f : Clamp01(fillAmount);
    if (amount <= 0) return;
    Rect shown = rectTransform->rect();
    Rect uv{0, 0, 1, 1};
    // Quad and uv shrink together, so the picture is cropped rather than squeezed: at 0.25 a 200
    // wide image draws 50 units with the left quarter of its picture. Other fill methods keep the
    // full quad and rely on the amount passed in the item.
    if (fillMethod == FillMethod::Horizontal) {
        shown.width *= amount;
        uv.width = amount;
    } else if (fillMethod == FillMethod::Vertical) {
        shown.height *= amount;
        uv.height = amount;
    }
    DrawItem& item = out.Add(DrawKind::Image, *this, scope.canvas ? scope.canvas->sortingOrder : 0);
    SetQuad(item, ProjectRect(transform(), shown), false, false);
    Vec3 scale = transform().lossyScale();
    item.color = color;
    item.sprite = sprite;
    // One radius has to serve both axes, so the smaller scale wins; fabs keeps it positive on a
    // mirrored image. A radius of 10 at scale (2, -0.5) becomes 5.
    item.cornerRadius = sprite.radius * std::min(std::fabs(scale.x), std::fabs(scale.y));
    item.uv = uv;
    item.fillMethod = fillMethod;
    item.fillAmount = amount;
    item.clip = scope.clip;
    const Button* button = button_.get();
    // Another button on the object may stand in for one destroyed.
    if (!button && button_.Identity()) button = object().GetComponent<Button>();
    if (button) item.pressed = button->pressed();
}

void Image::Describe(Describer<Image>& d) {
    DescribeSprite(d);
    d.Field("color", &Image::color)
        .Field("fill", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace ts
