/*
 * Checks the drag, stretch, glide and spring-back of a vertical scroll view through the content's
 * anchored position, which grows as the list scrolls up. Tests begin a drag with StartDrag, may go
 * on with Fling, and then release the pointer or switch the view off while it is held. Frames run
 * afterwards so that the motion can settle, and the end position and velocity are compared.
 */
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// A vertical list: an 800-unit viewport at the centre of the screen, and 2000 units of
// content hanging from its top, so the content scrolls from 0 up to 1200.
class ScrollViewTest : public UiScene {
  protected:
    ScrollViewTest() {
        Canvas& tray = AddCanvas("Tray", 0);
        RectTransform& list = AddRect("List", tray, {.size = {1080, 800}});
        scroll = &list.object().AddComponent<ScrollView>();
        content = &AddRect("Content", list,
                           {.anchorMin = {0.5f, 1},
                            .anchorMax = {0.5f, 1},
                            .pivot = {0.5f, 1},
                            .size = {1080, 2000}});
        scroll->content = content;
        Frames(1);
    }

    // Presses at the centre and moves past the drag threshold, where the drag begins.
    void StartDrag() {
        PressAt({0, 0});
        MoveTo({0, 20});
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(scroll->dragging());
    }
    // Drags upwards `step` units a frame.
    void Fling(float step, int frames) {
        // The positions are absolute and go on from the 20 where StartDrag ends. Fling(20, 5)
        // stops at 120, which scrolls the content by 100.
        for (int i = 1; i <= frames; ++i) MoveTo({0, 20 + step * static_cast<float>(i)});
    }
    float Y() const { return content->anchoredPosition.y; }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, FollowsThePointerAlongItsAxisOnly) {
    StartDrag();
    EXPECT_EQ(Y(), 0);
    MoveTo({150, 320});
    // The drag counts from 20, where it began, so moving to 320 scrolls by 300 and nothing jumps
    // at the start.
    EXPECT_NEAR(Y(), 300, 1e-2f);
    EXPECT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(ScrollViewTest, WaitsForTheDragThreshold) {
    PressAt({0, 0});
    MoveTo({0, ScrollView::kDragThreshold - 1});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, StretchesPastTheEndAndSpringsBack) {
    StartDrag();
    MoveTo({0, -180});  // 200 units down from where the drag began: past the top
    EXPECT_LT(Y(), -50);
    EXPECT_GT(Y(), -150);
    float stretched = Y();
    MoveTo({0, -380});  // each unit further past the end moves it less
    EXPECT_LT(Y() - stretched, -10);
    // Both sides are negative: the second 200 units must add less stretch than the first 200 did.
    EXPECT_GT(Y() - stretched, stretched);
    Release();
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.05f);
    Frames(240);
    EXPECT_NEAR(Y(), 0, 0.002f);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    float rest = Y();
    Frames(10);
    // Exact equality, since a spring that kept creeping towards its end would still pass the
    // checks with a tolerance.
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollViewTest, GlidesAfterAFlingAndSlowsToAStop) {
    StartDrag();
    Fling(20, 5);
    float released = Y();
    Release();
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0);
    Frames(10);
    EXPECT_GT(Y(), released);
    EXPECT_LT(scroll->velocity().y, speed);
    Frames(600);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    float rest = Y();
    Frames(10);
    EXPECT_EQ(Y(), rest);
    // Short of the end at 1200, so it was slowing down that stopped the glide and not the edge.
    EXPECT_LT(rest, 1200);
}

TEST_F(ScrollViewTest, AFlingPastTheEndComesBackToIt) {
    content->sizeDelta.y = 900;  // scrolls from 0 to 100 only
    StartDrag();
    // Pulls 240 units against a range of 900 - 800 = 100, so the release happens beyond the end.
    Fling(40, 6);
    Release();
    Frames(300);
    EXPECT_NEAR(Y(), 100, 0.01f);
}

TEST_F(ScrollViewTest, SwitchingItOffEndsTheDragAndTheGlideAtOnce) {
    StartDrag();
    Fling(20, 5);
    scroll->SetEnabled(false);
    float stopped = Y();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    // The pointer is still down here, and neither its moves nor its release may reach the view
    // that is switched off.
    MoveTo({0, 400});
    Release();
    Frames(30);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollViewTest, SwitchingItOffStopsAGlide) {
    StartDrag();
    Fling(20, 5);
    Release();
    Frames(3);
    scroll->SetEnabled(false);
    float stopped = Y();
    // Switching it back on must not bring the old speed back.
    scroll->SetEnabled(true);
    Frames(30);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollViewTest, SwitchedBackOnItWaitsForANewPress) {
    StartDrag();
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    MoveTo({0, 300});
    MoveTo({0, 400});
    EXPECT_EQ(Y(), 0);
    // The first press is still held, so it has to end before a new one can start a drag.
    Release();
    StartDrag();
    MoveTo({0, 120});
    EXPECT_NEAR(Y(), 100, 1e-2f);
}

TEST_F(ScrollViewTest, DeactivatingItEndsTheDrag) {
    StartDrag();
    scroll->object().SetActive(false);
    EXPECT_FALSE(scroll->holdsPointer());
    scroll->object().SetActive(true);
    MoveTo({0, 300});
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, ItsContentMovesTheCollidersAndSpritesInIt) {
    SceneObject& piece = engine.CreateObject("Piece", content);
    piece.transform().SetLocalPosition({0, -100, 0});
    Frames(1);
    float before = piece.transform().position().y;
    StartDrag();
    MoveTo({0, 120});
    // The drag scrolls by 120 - 20 = 100 canvas units, which is one world unit.
    EXPECT_NEAR(piece.transform().position().y - before, 1, 1e-4f);
}

}  // namespace
}  // namespace ts
