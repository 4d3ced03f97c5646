/*
 * Draws one picture as a quad made by projecting its centred size through the object's transform.
 * The render system finds the component in its scan, so nothing is tracked here.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/draw_builder.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/units.h"

namespace ts {

Rect SpriteRenderer::bounds() const {
    return BoundsOf(ProjectRect(transform(), CenteredRect({}, size)));
}

Vec2 SpriteRenderer::pixelSize() const {
    return size * kPixelsPerUnit;
}

void SpriteRenderer::OnCreated() {
    Engine::Current().System<RenderSystem>();
}

void SpriteRenderer::AppendDrawItems(DrawBuilder& out) const {
    if (sprite.empty()) return;
    std::vector<Rect> masks;
    // Masks are settled before Add, so a sprite that MasksFor turns down leaves no half-filled
    // item in the list.
    if (!out.MasksFor(sortingOrder, maskInteraction, masks)) return;
    DrawItem& item = out.Add(DrawKind::Sprite, *this, sortingOrder);
    SetQuad(item, ProjectRect(transform(), CenteredRect({}, size)), flipX, flipY);
    Vec3 scale = transform().lossyScale();
    item.color = color;
    item.sprite = sprite;
    // The smaller scale keeps corners round under uneven scaling: radius 0.2 at scale (3, -1)
    // stays 0.2, the sign being ignored.
    item.cornerRadius = sprite.radius * std::min(std::fabs(scale.x), std::fabs(scale.y));
    item.maskInteraction = maskInteraction;
    item.masks = std::move(masks);
}

void SpriteRenderer::Describe(Describer<SpriteRenderer>& d) {
    DescribeSprite(d);
    d.Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("order", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mask", &SpriteRenderer::maskInteraction);
}

}  // namespace ts
