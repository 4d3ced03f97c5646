#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/fill_method.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_scene_fields.h"

namespace ts {

template <class T>
class Describer;

// A picture filling its object's RectTransform: a plain coloured rectangle without a
// sprite, nothing without a RectTransform. A fill method shows only `fillAmount` of it:
// the left part, the bottom part, or a pie growing clockwise from twelve o'clock. A
// raycast target catches UI presses.
class Image : public Component, public SpriteSceneFields, public Drawable {
  public:
    Image() : SpriteSceneFields(sprite) {}

    Sprite sprite;
    Color color;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
    bool raycastTarget = true;

    void OnCreated() override;
    void AppendDrawItems(DrawBuilder& out) const override;

    static void Describe(Describer<Image>& d);
};

}  // namespace ts
