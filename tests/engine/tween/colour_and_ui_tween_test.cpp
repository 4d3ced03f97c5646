/*
 * Checks tweens of colour, alpha, fill and anchored position on sprites, texts, images and rects.
 * The TweenTest cases start them directly through Tweens; the UiPlayerTest cases read TweenPlayers
 * from JSON, which also covers finding the component that a property needs. Both then step frames
 * and compare the values with the point the tween should have reached, at 60 frames a second
 * unless Frames is given another step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "load_fixture.h"

namespace ts {
namespace {

TEST_F(TweenTest, FlashAndFadeLoopsEndOnTheNormalLook) {
    // Under Yoyo each loop is one leg, out or back, so an even count ends at the starting look and
    // an odd one at the target.
    struct Case {
        const char* name;
        int loops;
        Color end;
    } cases[] = {
        {"4 legs: back to normal", 4, Color::White()},
        {"3 legs: left grey", 3, Color{0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer& student = engine.CreateObject("Student").AddComponent<SpriteRenderer>();
        Tweens::Color(student, {0.5f, 0.5f, 0.5f, 1}, 0.25f)
            .Ease(Ease::Linear)
            .Loops(c.loops, LoopType::Yoyo);
        Frames(FramesFor(0.25 * c.loops));
        EXPECT_EQ(student.color, c.end);
        // Both end colours have alpha 1, so the fade starts from 1 in either case.
        Tweens::Fade(student, 0, 0.125f).Ease(Ease::Linear).Loops(c.loops, LoopType::Yoyo);
        Frames(5, 0.025);  // exactly one leg
        EXPECT_EQ(student.color.a, 0);
        EXPECT_EQ(student.color.r, c.end.r);  // a fade leaves the colour alone
        // Runs the remaining legs: 15 steps for 4 loops, ending at alpha 1, and 10 steps for 3
        // loops, ending at 0.
        Frames(5 * (c.loops - 1), 0.025);
        EXPECT_EQ(student.color.a, c.loops % 2 == 0 ? 1 : 0);
        engine.Destroy(student.object());
    }
}

TEST_F(TweenTest, TextAndImageColourAlphaAndFill) {
    SceneObject& o = engine.CreateObject("Life");
    Text& label = o.AddComponent<Text>();
    Image& icon = o.AddComponent<Image>();
    icon.color = {1, 0, 0, 1};
    Tweens::Color(label, {0, 0, 1, 0.5f}, 1).Ease(Ease::Linear);
    Tweens::Fade(icon, 0, 0.5f).Ease(Ease::Linear);
    Tweens::Fill(icon, 0.25f, 1).Ease(Ease::Linear);
    // Half a second: the one-second tweens are half way, so red is 0.5, alpha runs from 1 towards
    // 0.5 and is 0.75, and fill runs from 1 towards 0.25 and is 0.625. The icon's fade is already
    // complete.
    Frames(30);
    EXPECT_NEAR(label.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(label.color.a, 0.75f, 1e-4);
    EXPECT_EQ(icon.color, (Color{1, 0, 0, 0}));
    EXPECT_NEAR(icon.fillAmount, 0.625f, 1e-4);
    // The colour tween still has half a second to go and writes alpha too, heading for 0.5. Both
    // end together, so the result shows which one has the last word.
    Tweens::Fade(label, 1, 0.5f).Ease(Ease::Linear);
    Frames(31);
    EXPECT_EQ(label.color, (Color{0, 0, 1, 1}));  // the later fade wins the alpha
    EXPECT_EQ(icon.fillAmount, 0.25f);
}

TEST_F(TweenTest, AnchoredPositionIsLaidOutInTheSameFrame) {
    SceneObject& strip =
        engine.CreateUnconstructed("Strip", nullptr, std::make_unique<RectTransform>());
    SceneObject& item =
        engine.CreateUnconstructed("Item", &strip.transform(), std::make_unique<RectTransform>());
    engine.FinishConstruction(strip);
    // The cast holds because Item was created with a RectTransform above.
    auto& rect = static_cast<RectTransform&>(item.transform());
    rect.anchoredPosition = {-100, 40};
    // Lays out the start position by hand. No such call follows the tween, so the final
    // localPosition shows that the tween brings the layout up to date itself.
    rect.ApplyLayout();
    Tweens::AnchorPos(rect, {-830, 40}, 0.2f);
    Frames(FramesFor(0.2));
    EXPECT_EQ(rect.anchoredPosition, (Vec2{-830, 40}));
    EXPECT_EQ(item.transform().localPosition().xy(), (Vec2{-830, 40}));
}

class UiPlayerTest : public LoadingTest {};

TEST_F(UiPlayerTest, ColourAndAlphaReachWhateverTheTargetDraws) {
    SceneObject& pointer = Object("Pointer");
    SceneObject& icon = Object("Icon");
    SpriteRenderer& sprite = pointer.AddComponent<SpriteRenderer>();
    Image& image = icon.AddComponent<Image>();
    TweenPlayer& tint = Add<TweenPlayer>(
        pointer, "TweenPlayer", R"({"property": "color", "to": "#FF000080", "duration": 0.5})");
    // This player sits on Pointer but drives Icon, so the alpha must reach Icon's Image and not
    // the sprite beside it.
    TweenPlayer& show = Add<TweenPlayer>(
        pointer, "TweenPlayer",
        R"({"target": "Icon", "property": "alpha", "from": 0, "to": 1, "duration": 0.5})");
    TweenPlayer& fill = Add<TweenPlayer>(
        icon, "TweenPlayer", R"({"property": "fill", "to": 0, "duration": 0.5, "delay": 0.5})");
    Finish();
    tint.Play();
    show.Play();
    fill.Play();
    // Play applies "from" at once, before any frame has run.
    EXPECT_EQ(image.color.a, 0);
    Frames(FramesFor(0.5));
    EXPECT_NEAR(sprite.color.r, 1, 1e-6);
    EXPECT_NEAR(sprite.color.g, 0, 1e-6);
    EXPECT_NEAR(sprite.color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(image.color.a, 1);
    // The delay uses up the first half second, so fill is still untouched here and reaches 0 only
    // after the second.
    EXPECT_EQ(image.fillAmount, 1);
    Frames(FramesFor(0.5));
    EXPECT_EQ(image.fillAmount, 0);
}

TEST_F(UiPlayerTest, TargetsWithoutTheNeededComponentFailTheLoad) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"property": "color", "to": "#FFFFFF", "duration": 1})",
         "has no SpriteRenderer, Image or Text"},
        {R"({"property": "fill", "to": 1, "duration": 1})", "has no Image"},
        {R"({"property": "anchorPos", "to": [1, 2], "duration": 1})", "has no RectTransform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // ErrorOf makes a fresh object carrying only the TweenPlayer, so each property lacks the
        // component it needs.
        std::string error = ErrorOf<TweenPlayer>("TweenPlayer", c.json);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ts
