#pragma once

#include "engine/core/math.h"
#include "engine/core/renderer.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask_interaction.h"
#include "engine/render/sprite_scene_fields.h"

namespace ts {

template <class T>
class Describer;

// A picture in the world, `size` world units across before the object's scale.
class SpriteRenderer : public Renderer, public SpriteSceneFields, public Drawable {
  public:
    SpriteRenderer() : SpriteSceneFields(sprite) {}

    Sprite sprite;
    Color color;
    Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The world rectangle the picture covers (axis-aligned around a turned picture).
    Rect bounds() const;
    // The picture's own size in reference pixels, before the object's scale.
    Vec2 pixelSize() const;

    void OnCreated() override;
    void AppendDrawItems(DrawBuilder& out) const override;

    static void Describe(Describer<SpriteRenderer>& d);
};

}  // namespace ts
