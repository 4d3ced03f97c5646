#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/script.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// Runs its step once, in the first frame's per-frame phase.
class ChangeAtUpdate : public Script {
  public:
    std::function<void()> change;

    void OnUpdate() override {
        if (change) std::exchange(change, nullptr)();
    }
};

// Made after the UI system, so it sees each phase after the UI has laid it out.
class AfterUiLayout : public EngineSystem {
  public:
    explicit AfterUiLayout(Engine&) {}
    std::function<void()> atEndOfUpdate;

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Update && atEndOfUpdate) std::exchange(atEndOfUpdate, nullptr)();
    }
};

// A HUD canvas over the full 1080 x 1920 screen holding a 400 x 400 panel at its centre
// and, in the panel, an item at the panel's top-right corner; each case changes
// something in a per-frame step after a few quiet frames, when the layout has nothing
// left to do, and reads the UI at the end of that same phase.
class LayoutPass : public UiScene {
  protected:
    LayoutPass()
        : hud(AddCanvas("HUD", 0)),
          panel(AddRect("Panel", hud, {.size = {400, 400}})),
          item(AddRect("Item", panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}})) {
        engine.System<AfterUiLayout>();
    }

    RectTransform& AddRectUnder(const std::string& name, Transform* parent, Vec2 pos,
                                bool construct) {
        SceneObject& o =
            engine.CreateUnconstructed(name, parent, std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(o.transform());
        rect.anchoredPosition = pos;
        o.SetActive(false);
        if (construct) engine.FinishConstruction(o);
        return rect;
    }

    // Lets the layout settle, then changes the UI in a per-frame step and reads it at the
    // end of that phase.
    void ChangeThenRead(std::function<void()> change, std::function<void()> read) {
        Frames(3);
        engine.CreateObject("Changer").AddComponent<ChangeAtUpdate>().change = std::move(change);
        bool readAtUpdate = false;
        engine.System<AfterUiLayout>().atEndOfUpdate = [&] {
            read();
            readAtUpdate = true;
        };
        Frames(1);
        EXPECT_TRUE(readAtUpdate);
    }

    static Vec2 Local(const Transform& t) { return t.localPosition().xy(); }

    Canvas& hud;
    RectTransform& panel;
    RectTransform& item;
};

TEST_F(LayoutPass, AWrittenAnchoredPositionMovesTheElement) {
    ChangeThenRead(
        [&] {
            item.anchoredPosition = {-50, -60};
        },
        [&] {
            EXPECT_EQ(Local(item), (Vec2{150, 140}));
        });
}

TEST_F(LayoutPass, AResizedParentMovesTheElementsAnchoredToIt) {
    ChangeThenRead(
        [&] {
            panel.sizeDelta = {600, 300};
        },
        [&] {
            EXPECT_EQ(Local(item), (Vec2{300, 150}));
        });
}

TEST_F(LayoutPass, AMovedTransformIsFoldedIntoTheAnchoredPosition) {
    ChangeThenRead(
        [&] {
            item.SetLocalPosition({230, 240, 0});
        },
        [&] {
            EXPECT_EQ(item.anchoredPosition, (Vec2{30, 40}));
        });
}

TEST_F(LayoutPass, ARectBroughtInFromOutsideTheUiIsLaidOut) {
    RectTransform& loose = AddRectUnder("Loose", nullptr, {10, 20}, true);
    loose.SetLocalPosition({3, 4, 0});
    // Never laid out before, it takes its anchored position as given.
    ChangeThenRead([&] { loose.SetParent(&item, false); },
                   [&] {
                       EXPECT_EQ(Local(loose), (Vec2{10, 20}));
                   });
}

TEST_F(LayoutPass, AnInactiveRectBuiltBelowTheCanvasIsLaidOut) {
    RectTransform* hidden = nullptr;
    ChangeThenRead(
        [&] {
            hidden = &AddRectUnder("Hidden", &panel, {70, 80}, true);
        },
        [&] {
            ASSERT_NE(hidden, nullptr);
            EXPECT_EQ(Local(*hidden), (Vec2{70, 80}));
        });
}

TEST_F(LayoutPass, ARectConstructedAfterTheWalkSawItIsLaidOut) {
    RectTransform& late = AddRectUnder("Late", &panel, {70, 80}, false);
    ChangeThenRead([&] { engine.FinishConstruction(late.object()); },
                   [&] {
                       EXPECT_EQ(Local(late), (Vec2{70, 80}));
                   });
}

TEST_F(LayoutPass, ANestedCanvasResizedMovesItsContent) {
    SceneObject& sign = engine.CreateObject("Sign", &panel);
    Canvas& signCanvas = sign.AddComponent<Canvas>();
    signCanvas.referenceResolution = {200, 100};
    RectTransform& label = AddRect("Label", signCanvas, {.anchorMin = {1, 1}, .anchorMax = {1, 1}});
    ChangeThenRead(
        [&] {
            signCanvas.referenceResolution = {400, 100};
        },
        [&] {
            EXPECT_EQ(Local(label), (Vec2{200, 50}));
        });
}

TEST_F(LayoutPass, AResizedScreenMovesTheElementsAnchoredToTheCanvasEdges) {
    RectTransform& top = AddRect("Top", hud, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}});
    ChangeThenRead([&] { engine.screenHeight = 2340; },
                   [&] {
                       EXPECT_EQ(Local(top), (Vec2{0, 1170}));
                   });
}

}  // namespace
}  // namespace ts
