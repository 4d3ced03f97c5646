#include <gtest/gtest.h>

#include <string>

#include "engine/resources/register.h"
#include "engine/resources/scene_loader.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

constexpr float kNear = 1e-3f;

// A column of four cells hanging from the top of a list's content: 10 units of padding
// above, 30 below, 20 between, the second cell 150 high and the others 100.
class LayoutGroupTest : public UiScene {
  protected:
    LayoutGroupTest() {
        Canvas& tray = AddCanvas("Tray", 0);
        content = &AddRect("Content", tray,
                           {.anchorMin = {0.5f, 1},
                            .anchorMax = {0.5f, 1},
                            .pivot = {0.5f, 1},
                            .size = {1080, 0}});
        for (int i = 0; i < 4; ++i)
            cells[i] = &AddRect("Cell" + std::to_string(i), *content,
                                {.anchorMin = {0.5f, 1},
                                 .anchorMax = {0.5f, 1},
                                 .pos = {40.0f * static_cast<float>(i), 0},
                                 .size = {200, i == 1 ? 150.0f : 100.0f}});
        // A cell hanging from its own top edge lays out the same.
        cells[3]->pivot = {0.5f, 1};
        item = &engine.CreateObject("Item", cells[2]).transform();
        item->SetLocalPosition({5, 5, 0});
        group = &content->object().AddComponent<LayoutGroup>();
        group->spacing = 20;
        group->padding = {10, 30};
        group->fitContent = true;
        Frames(1);
    }
    float Y(int cell) const { return cells[cell]->anchoredPosition.y; }

    RectTransform* content = nullptr;
    RectTransform* cells[4] = {};
    Transform* item = nullptr;
    LayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, AColumnStacksItsCellsFromTheTopAndFitsAroundThem) {
    EXPECT_NEAR(Y(0), -60, kNear);
    EXPECT_NEAR(Y(1), -205, kNear);
    EXPECT_NEAR(Y(2), -350, kNear);
    EXPECT_NEAR(Y(3), -420, kNear) << "its top edge where the cell above ends";
    EXPECT_NEAR(content->rect().height, 10 + 450 + 3 * 20 + 30, kNear);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cells[i]->anchoredPosition.x, 40.0f * static_cast<float>(i))
            << "the other axis is the cell's own";
}

TEST_F(LayoutGroupTest, AHiddenCellLeavesNoGapAndWhatItHoldsFollowsItsCell) {
    Vec3 itemBefore = item->position();
    cells[1]->object().SetActive(false);
    Frames(1);
    EXPECT_NEAR(Y(0), -60, kNear);
    EXPECT_NEAR(Y(1), -205, kNear) << "a hidden cell stays where it was";
    EXPECT_NEAR(Y(2), -180, kNear);
    EXPECT_NEAR(Y(3), -250, kNear);
    EXPECT_NEAR(content->rect().height, 10 + 300 + 2 * 20 + 30, kNear);
    // One canvas unit is a hundredth of a world unit here.
    EXPECT_NEAR(item->position().y - itemBefore.y, 1.70f, 1e-4f);
    EXPECT_EQ(item->localPosition(), (Vec3{5, 5, 0}));

    cells[1]->object().SetActive(true);
    Frames(1);
    EXPECT_NEAR(Y(2), -350, kNear) << "shown again, it takes its place back";

    // A destroyed cell leaves the list at once, though it stays a child to the frame's end.
    engine.Destroy(cells[0]->object());
    content->object().SetActive(false);
    content->object().SetActive(true);
    EXPECT_NEAR(Y(1), -85, kNear);
}

TEST_F(LayoutGroupTest, ARowGoesLeftToRightAndAPlainChildIsLeftAlone) {
    Transform& plain = engine.CreateObject("Plain", content).transform();
    plain.SetLocalPosition({7, 8, 0});
    group->vertical = false;
    group->fitContent = false;
    group->padding = {15, 0};
    cells[0]->object().SetActive(false);
    Frames(1);
    // The content is 1080 wide and centred on its anchor: its left edge is at -540.
    EXPECT_NEAR(cells[1]->anchoredPosition.x, -540 + 15 + 100, kNear);
    EXPECT_NEAR(cells[2]->anchoredPosition.x, -540 + 15 + 200 + 20 + 100, kNear);
    EXPECT_NEAR(cells[3]->anchoredPosition.x, -540 + 15 + 2 * 220 + 100, kNear);
    EXPECT_NEAR(Y(2), -350, kNear) << "the other axis is the cell's own";
    EXPECT_NEAR(content->rect().height, 550, kNear) << "not fitted: the size stays";
    EXPECT_EQ(plain.localPosition(), (Vec3{7, 8, 0}));
}

// Scene data: a scroll view scrolled to the end of its list; when a cell hides, the list
// is shorter and the view springs back to the new end instead of showing empty space.
TEST(LayoutGroupSceneData, AShorterListSpringsBackInsideItsView) {
    RegisterEngineTypes();
    Engine engine;
    std::string cells;
    for (int i = 0; i < 10; ++i)
        cells +=
            std::string(i ? "," : "") + R"({"name": "Cell)" + std::to_string(i) +
            R"(", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [200, 100]}})";
    BuildScene(engine,
               Json::parse(R"({"objects": [
        {"name": "Main Camera", "camera": {"size": 9.6}},
        {"name": "Tray", "canvas": {}, "children": [
          {"name": "List", "rect": {"size": [1080, 800]},
           "scroll": {"content": "Content", "vertical": true},
           "children": [{"name": "Content",
             "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                      "size": [1080, 0]},
             "layout": {"vertical": true, "fitContent": true},
             "children": [)" +
                           cells + "]}]}]}]}"),
               "list.json");
    engine.Step(1.0 / 60);
    auto& content =
        static_cast<RectTransform&>(engine.FindByPath("/Tray/List/Content")->transform());
    EXPECT_NEAR(content.rect().height, 1000, kNear);
    content.anchoredPosition.y = 200;  // scrolled to the end
    engine.FindByPath("/Tray/List/Content/Cell0")->SetActive(false);
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    EXPECT_NEAR(content.rect().height, 900, kNear);
    EXPECT_NEAR(content.anchoredPosition.y, 100, 0.5f);
}

}  // namespace
}  // namespace ts
