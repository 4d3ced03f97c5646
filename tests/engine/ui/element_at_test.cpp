/*
 * Checks which element lies under a screen point when canvases overlap. The fixture stacks four
 * canvases whose sort orders differ from the order they are created in, with a clipped list among
 * them. Each test asks the UI system for the element at a point given in canvas units and compares
 * its name, some after switching parts of the scene off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

class ElementAtTest : public UiScene {
  protected:
    ElementAtTest() {
        Canvas& hud = AddCanvas("HUD", 10);
        Image& bar = AddImage(
            "Bar", hud,
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 400}});
        AddImage("Hint", bar, {.pos = {300, 0}, .size = {200, 200}});
        popup = &AddCanvas("Popup", 20);
        AddImage("Panel", *popup, {.size = {600, 600}});
        AddImage("Close", *popup, {.pos = {200, 200}, .size = {100, 100}}).raycastTarget = false;
        // Created after the popup but with the lowest order, so a lookup that went by creation
        // order would find the wrong element.
        Canvas& back = AddCanvas("Background", 0);
        AddImage("Backdrop", back,
                 {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .size = {}});
        Canvas& tray = AddCanvas("Tray", 15);
        RectTransform& list = AddRect("List", tray, {.pos = {0, -700}, .size = {1080, 200}});
        list.object().AddComponent<ScrollView>();
        // The cell reaches from y = -1200 to -200, while the list shows only -800 to -600.
        AddImage("Long cell", list, {.size = {200, 1000}});
        Frames(1);
    }

    std::string At(Vec2 canvas) {
        // Null is handled before the name is read, so a miss can be compared like a hit.
        SceneObject* o = engine.System<UiSystem>().ElementAt(Screen(canvas));
        return o ? o->name() : "";
    }

    Canvas* popup = nullptr;
};

TEST_F(ElementAtTest, FindsTheTopMostRaycastTarget) {
    struct Case {
        Vec2 at;
        const char* element;
    } cases[] = {
        {{300, 760}, "Hint"},        // the hint lies over the bar, later in the hierarchy
        {{-300, 760}, "Bar"},        //
        {{0, 0}, "Panel"},           // the popup canvas is above the background
        {{200, 200}, "Panel"},       // the close picture does not catch presses
        {{-500, -300}, "Backdrop"},  //
        {{0, -700}, "Long cell"},    // inside the list's viewport
        {{400, -700}, "List"},       // the viewport itself catches presses
        {{0, -400}, "Backdrop"},     // the cell goes on here, but the viewport clips it
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.at), c.element) << c.at.x << ", " << c.at.y;
}

// No frame runs between a switch and the lookup, so a change has to count at once.
TEST_F(ElementAtTest, SkipsWhatIsHiddenOrSwitchedOff) {
    popup->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), "Backdrop");
    popup->SetEnabled(true);
    popup->object().SetActive(false);
    EXPECT_EQ(At({0, 0}), "Backdrop");
    popup->object().SetActive(true);
    engine.FindByPath("/Popup/Panel")->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), "Backdrop");
}

TEST_F(ElementAtTest, FindsNothingWithoutAMainCamera) {
    camera->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), "");
}

}  // namespace
}  // namespace ts
