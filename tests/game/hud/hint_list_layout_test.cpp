/*
 * Checks where HintListLayout puts the children of a list and how tall it makes the list, once
 * through a direct Arrange and once through an engine frame after a hidden child appears.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/hint_list_layout.h"

namespace ts {
namespace {

RectTransform& MakeRect(Engine& engine, const char* name, Transform* parent, float height,
                        Vec2 pivot) {
    SceneObject& o = engine.CreateUnconstructed(name, parent, std::make_unique<RectTransform>());
    auto& rect = static_cast<RectTransform&>(o.transform());
    rect.sizeDelta = {800, height};
    rect.pivot = pivot;
    return rect;
}

TEST(HintListLayout, StacksShownLinesFromTheTopWithoutGaps) {
    Engine engine;
    RectTransform& list = MakeRect(engine, "Content", nullptr, 1000, {0.5f, 1});
    RectTransform& first = MakeRect(engine, "First", &list, 120, {0.5f, 1});
    RectTransform& hidden = MakeRect(engine, "Hidden", &list, 120, {0.5f, 1});
    RectTransform& centred = MakeRect(engine, "Centred", &list, 100, {0.5f, 0.5f});
    hidden.object().SetActive(false);
    engine.FinishConstruction(list.object());
    HintListLayout& layout = list.object().AddComponent<HintListLayout>();

    layout.Arrange();
    EXPECT_FLOAT_EQ(first.anchoredPosition.y, -10);
    // The first line ends at -130, the gap of 10 puts the next top at -140, and the centre pivot
    // lies 50 lower, at -190.
    EXPECT_FLOAT_EQ(centred.anchoredPosition.y, -10 - 120 - 10 - 50);
    EXPECT_FLOAT_EQ(list.sizeDelta.y, 10 + 120 + 10 + 100 + 10);

    hidden.object().SetActive(true);
    // No Arrange call here: the frame alone must make room. The new line covers -140 to -260, so
    // the centred one starts at -270.
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(hidden.anchoredPosition.y, -140);
    EXPECT_FLOAT_EQ(centred.anchoredPosition.y, -270 - 50);
}

}  // namespace
}  // namespace ts
