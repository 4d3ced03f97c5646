/*
 * Feeds small pieces of JSON to the field readers of the render components and to the Sprite
 * codec, and checks either the values that arrive or the text of the LoadError.
 * RegisterRenderTypes has to fill the shared type registry before a type can be looked up; the
 * TypeInfo found then creates the component and lists its fields. OneObjectContext stands in for
 * the scene loader in both groups of cases. A case that should succeed carries a check or an
 * expected sprite, and one that should fail carries part of the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/render/particle_effect.h"
#include "engine/render/register.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"

namespace ts {
namespace {

// A loader context for a single object: lookups find nothing, and deferred work runs at once
// because no later objects are to come. It holds a reference, so the object must outlive it.
class OneObjectContext : public LoadContext {
  public:
    explicit OneObjectContext(SceneObject& object) : object_(object) {}
    SceneObject* Resolve(std::string_view, SceneObject&) override { return nullptr; }
    void Defer(std::function<void()> work) override { work(); }
    SceneObject& Current() override { return object_; }

  private:
    SceneObject& object_;
};

struct FieldCase {
    const char* name;
    const char* type;
    const char* json;
    std::function<void(Component&)> check;  // null when the read must fail
    // A part of the expected message, used only when check is null.
    const char* error = "";
};

class SceneFields : public testing::TestWithParam<FieldCase> {};

// Reads one component's scene data the way the scene loader does: by the fields its type
// registered.
TEST_P(SceneFields, ReadIntoTheComponent) {
    const FieldCase& c = GetParam();
    RegisterRenderTypes();
    // Registering a second time must leave the types just as usable.
    RegisterRenderTypes();
    Engine engine;
    SceneObject& object = engine.CreateObject("Object");
    const TypeInfo* info = TypeRegistry::Instance().Find(c.type);
    ASSERT_TRUE(info);
    // The object takes the component over from create and gives it back as a reference.
    Component& component = object.Adopt(info->create());
    OneObjectContext ctx(object);
    auto read = [&] {
        ReadRecordFields(info->fields, info->name, info->cast(component), Json::parse(c.json), ctx);
    };
    if (c.check) {
        read();
        c.check(component);
    } else {
        try {
            read();
            // FAIL returns from the test rather than throwing, so the catch below does not swallow
            // it.
            FAIL() << "read " << c.json;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// The failing cases pin down that a wrong digit, a hyphen with nothing after it, an unknown word
// or an unknown key is refused, with a message that says what was wrong or lists the choices.
INSTANTIATE_TEST_SUITE_P(
    Types, SceneFields,
    testing::Values(
        FieldCase{"SpriteEmoji", "SpriteRenderer",
                  R"({"emoji": "1f9e6", "order": 20, "mask": "inside", "flipX": true,
                      "size": [1.2, 1], "color": "#FF000080"})",
                  [](Component& c) {
                      auto& s = dynamic_cast<SpriteRenderer&>(c);
                      // The name keeps the lower case it was written in.
                      EXPECT_EQ(s.sprite.name(), "1f9e6");
                      EXPECT_EQ(s.sortingOrder, 20);
                      EXPECT_EQ(s.maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
                      EXPECT_TRUE(s.flipX);
                      EXPECT_EQ(s.size, (Vec2{1.2f, 1}));
                      // The last two hex digits are alpha: 80 is 128, so 128 / 255.
                      EXPECT_EQ(s.color, (Color{1, 0, 0, 128 / 255.0f}));
                  }},
        FieldCase{
            "SpriteShape", "SpriteRenderer",
            R"({"shape": "gradient", "radius": 0.2, "color2": "#000000"})",
            [](Component& c) {
                auto& s = dynamic_cast<SpriteRenderer&>(c);
                EXPECT_EQ(s.sprite, (Sprite{"", SpriteShape::Gradient, 0.2f, Color::Black()}));
            }},
        FieldCase{"ZwjEmoji", "SpriteRenderer", R"({"emoji": "1F468-200D-1F373"})",
                  [](Component& c) {
                      // Several codes joined by hyphens count as one emoji, and the name keeps
                      // them all.
                      EXPECT_EQ(dynamic_cast<SpriteRenderer&>(c).sprite.name(), "1F468-200D-1F373");
                  }},
        FieldCase{"BadEmoji", "SpriteRenderer", R"({"emoji": "1F9G6"})", nullptr,
                  "emoji: \"1F9G6\" is not an emoji code"},
        FieldCase{"TrailingJoin", "SpriteRenderer", R"({"emoji": "1F9E6-"})", nullptr,
                  "is not an emoji code"},
        FieldCase{"UnknownShape", "SpriteRenderer", R"({"shape": "star"})", nullptr,
                  "shape: \"star\" is not one of rect | roundrect | circle | gradient"},
        FieldCase{"UnknownMask", "SpriteRenderer", R"({"mask": "half"})", nullptr,
                  "is not one of none | inside | outside"},
        FieldCase{"UnknownField", "SpriteRenderer", R"({"colour": "#FFFFFF"})", nullptr,
                  "no field \"colour\""},
        FieldCase{"Text", "Text",
                  R"({"text": "03 / 10", "fontSize": 60, "alignment": "left",
                      "rightToLeft": true, "size": [4, 1], "order": 3})",
                  [](Component& c) {
                      auto& t = dynamic_cast<Text&>(c);
                      EXPECT_EQ(t.text, "03 / 10");
                      EXPECT_EQ(t.fontSize, 60);
                      EXPECT_EQ(t.alignment, TextAlignment::Left);
                      EXPECT_TRUE(t.rightToLeft);
                      EXPECT_EQ(t.sortingOrder, 3);
                  }},
        FieldCase{"Mask", "SpriteMask", R"({"size": [2, 3], "frontOrder": 9, "backOrder": 1})",
                  [](Component& c) {
                      auto& m = dynamic_cast<SpriteMask&>(c);
                      EXPECT_EQ(m.size, (Vec2{2, 3}));
                      EXPECT_EQ(m.frontOrder, 9);
                      EXPECT_EQ(m.backOrder, 1);
                  }},
        FieldCase{"Particles", "ParticleEffect",
                  R"({"emoji": "2728", "rate": 0.5, "burst": 0, "loop": true,
                      "playOnActivate": true, "order": 40})",
                  [](Component& c) {
                      auto& p = dynamic_cast<ParticleEffect&>(c);
                      EXPECT_EQ(p.sprite.emoji, "2728");
                      EXPECT_EQ(p.emissionRate, 0.5f);
                      // An explicit 0 must be stored, not taken for a missing value.
                      EXPECT_EQ(p.burstCount, 0);
                      EXPECT_TRUE(p.loop);
                      EXPECT_TRUE(p.playOnActivate);
                      EXPECT_EQ(p.sortingOrder, 40);
                  }},
        FieldCase{"Camera", "Camera", R"({"size": 12, "depth": 2})",
                  [](Component& c) { EXPECT_EQ(dynamic_cast<Camera&>(c).orthographicSize, 12); }}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

TEST(ParticleEffectMethods, CanBeCalledFromSceneEvents) {
    RegisterRenderTypes();
    // Scene data names its event calls as text, so these two methods must be found by name.
    const TypeInfo* info = TypeRegistry::Instance().Find("ParticleEffect");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->FindMethod("Play"));
    EXPECT_TRUE(info->FindMethod("Stop"));
}

struct SpriteValueCase {
    const char* name;
    const char* json;
    Sprite sprite;
    // When empty, the JSON must read and sprite is compared; otherwise the read must throw and
    // sprite is ignored.
    const char* error = "";
};

class SpriteValue : public testing::TestWithParam<SpriteValueCase> {};

// A Sprite field of a script, such as the picture a level swaps in.
TEST_P(SpriteValue, ReadsFromSceneData) {
    const SpriteValueCase& c = GetParam();
    Engine engine;
    // The engine is declared first so that the object outlives the context that refers to it.
    OneObjectContext ctx(engine.CreateObject("Level"));
    Sprite sprite;
    if (*c.error == '\0') {
        FieldCodec<Sprite>::Read(Json::parse(c.json), sprite, ctx);
        EXPECT_EQ(sprite, c.sprite);
        return;
    }
    try {
        FieldCodec<Sprite>::Read(Json::parse(c.json), sprite, ctx);
        FAIL() << "read " << c.json;
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
}

// A bare string and an object with an emoji key give the same Sprite. An emoji and a shape
// together are refused, since a sprite takes one or the other, and a plain number is refused for
// its JSON type.
INSTANTIATE_TEST_SUITE_P(
    Values, SpriteValue,
    testing::Values(
        SpriteValueCase{"EmojiString", R"("1F62D")", Sprite{"1F62D"}},
        SpriteValueCase{"EmojiObject", R"({"emoji": "1F62D"})", Sprite{"1F62D"}},
        SpriteValueCase{"Shape", R"({"shape": "circle"})", Sprite{"", SpriteShape::Circle}},
        SpriteValueCase{
            "Both", R"({"emoji": "1F62D", "shape": "rect"})", {}, "an emoji or a shape, not both"},
        SpriteValueCase{"UnknownKey", R"({"picture": "x"})", {}, "no field \"picture\""},
        SpriteValueCase{"BadCode", R"("smile")", {}, "is not an emoji code"},
        SpriteValueCase{"Number", "3", {}, "expected emoji code"}),
    [](const testing::TestParamInfo<SpriteValueCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ts
