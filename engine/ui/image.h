#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"
#include "engine/render/fill_method.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_scene_fields.h"

namespace ts {

template <class T>
class Describer;

class Button;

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

  private:
    friend class Button;
    // The button on its object, drawn pressed while held: looked up when the image is
    // created and told by a button created later, not searched for at every frame.
    Ref<Button> button_;
};

}  // namespace ts
