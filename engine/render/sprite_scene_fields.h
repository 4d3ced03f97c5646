#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/render/sprite.h"

namespace ts {

template <class T>
class Describer;

// One part of a component's Sprite as a scene field of its own. Scene data writes a
// picture flat on the component that shows it ("emoji" next to "color" and "order"), so
// each part needs a field that writes into the component's sprite.
template <class Part>
class SpritePartField {
  public:
    using Check = void (*)(const Part&);
    SpritePartField(Sprite& sprite, Part Sprite::*part, Check check = nullptr)
        : sprite_(&sprite), part_(part), check_(check) {}
    SpritePartField(const SpritePartField&) = delete;
    SpritePartField& operator=(const SpritePartField&) = delete;

    void Write(Part value) const {
        if (check_) check_(value);
        sprite_->*part_ = std::move(value);
    }

  private:
    Sprite* sprite_;
    Part Sprite::*part_;
    Check check_;
};

template <class Part>
struct FieldCodec<SpritePartField<Part>> {
    static std::string Name() { return FieldCodec<Part>::Name(); }
    static void Read(const Json& v, SpritePartField<Part>& field, LoadContext& ctx) {
        Part value{};
        FieldCodec<Part>::Read(v, value, ctx);
        field.Write(std::move(value));
    }
};

// The scene fields "emoji", "shape", "radius" and "color2" of a component that shows a
// Sprite. The component derives from it, passing its own sprite, and calls DescribeSprite
// from its Describe.
class SpriteSceneFields {
  protected:
    explicit SpriteSceneFields(Sprite& sprite)
        : emoji_(sprite, &Sprite::emoji, &CheckEmojiCode),
          shape_(sprite, &Sprite::shape),
          radius_(sprite, &Sprite::radius),
          color2_(sprite, &Sprite::color2) {}

    template <class D>
    static void DescribeSprite(Describer<D>& d) {
        d.Field("emoji", &SpriteSceneFields::emoji_)
            .Field("shape", &SpriteSceneFields::shape_)
            .Field("radius", &SpriteSceneFields::radius_)
            .Field("color2", &SpriteSceneFields::color2_);
    }

  private:
    SpritePartField<std::string> emoji_;
    SpritePartField<SpriteShape> shape_;
    SpritePartField<float> radius_;
    SpritePartField<Color> color2_;
};

}  // namespace ts
