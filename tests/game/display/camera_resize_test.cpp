#include <string>

#include "display_scene.h"
#include "engine/tween/tweens.h"
#include "game/display/camera_resize.h"
#include "game/hud/ui_manager.h"

namespace ts {
namespace {

constexpr float kDesignedSize = 9.6f;
constexpr float kNear = 1e-4f;

class CameraResizeTest : public DisplayScene {
  protected:
    // The designed camera with a fitter carrying `fields` (JSON members, may be empty),
    // followed in the same file by `others` (objects, may be empty).
    void BuildCamera(const std::string& fields, const std::string& others = "") {
        std::string script =
            R"({"type": "CameraResize")" + (fields.empty() ? "" : ", " + fields) + "}";
        Build(R"({"name": "Main Camera", "position": [0, 0, -10], "camera": {"size": 9.6},
                  "scripts": [)" +
              script + "]}" + (others.empty() ? "" : ", " + others));
    }
    CameraResize& Fitter() { return Get<CameraResize>("/Main Camera"); }
};

TEST_F(CameraResizeTest, TheDesignedWidthStaysVisibleOnEveryScreen) {
    struct Case {
        int width, height;
        float size;       // camera size set
        float halfWidth;  // of the visible rectangle
    };
    for (Case c : {// 9:16, the reference: unchanged.
                   Case{1080, 1920, kDesignedSize, 5.4f},
                   // 9:19.5: taller by 19.5 / 16, the designed width exactly.
                   {1080, 2340, kDesignedSize * 19.5f / 16, 5.4f},
                   // 3:4: the designed size, more of the scene at the sides.
                   {1536, 2048, kDesignedSize, kDesignedSize * 0.75f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Clear();
        SetScreen(c.width, c.height);
        BuildCamera("");
        EXPECT_NEAR(MainCamera().orthographicSize, c.size, kNear);
        EXPECT_NEAR(MainCamera().WorldRect().width / 2, c.halfWidth, kNear);
        CameraResize& fitter = Fitter();
        EXPECT_NEAR(fitter.minPos.x, -c.halfWidth, kNear);
        EXPECT_NEAR(fitter.minPos.y, -c.size, kNear);
        EXPECT_NEAR(fitter.maxPos.x, c.halfWidth, kNear);
        EXPECT_NEAR(fitter.maxPos.y, c.size, kNear);
        // The default extent of -10..10, less half the view on each side.
        EXPECT_NEAR(fitter.minX, -10 + c.halfWidth, kNear);
        EXPECT_NEAR(fitter.maxX, 10 - c.halfWidth, kNear);
    }
}

TEST_F(CameraResizeTest, AResizedScreenIsFittedAgainFromTheDesignedSizeAndExtent) {
    BuildCamera(R"("isBounds": true, "allBounds": ["/Left", "/Right"])",
                R"({"name": "Left"}, {"name": "Right"})");
    struct Case {
        int width, height;
        float size, halfWidth;
    };
    for (Case c : {Case{1080, 2340, kDesignedSize * 19.5f / 16, 5.4f},
                   {1536, 2048, kDesignedSize, 7.2f},
                   {1080, 1920, kDesignedSize, 5.4f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        Frames(1);
        EXPECT_NEAR(MainCamera().orthographicSize, c.size, kNear);
        EXPECT_NEAR(Fitter().minX, -10 + c.halfWidth, kNear);
        EXPECT_NEAR(Fitter().maxX, 10 - c.halfWidth, kNear);
        EXPECT_NEAR(Object("/Right").transform().position().x, c.halfWidth, kNear);
    }
}

// Level 12 zooms out by tweening the camera to twice its size: a resize afterwards fits
// again and keeps the zoom, so the level still shows what it zoomed out to.
TEST_F(CameraResizeTest, AResizeKeepsTheLevelsOwnZoom) {
    BuildCamera("");
    Tweens::CameraSize(MainCamera(), 2 * kDesignedSize, 1);
    Advance(1.1);
    ASSERT_NEAR(MainCamera().orthographicSize, 2 * kDesignedSize, kNear);
    struct Case {
        int width, height;
        float size;
    };
    for (Case c : {Case{1080, 2340, 2 * kDesignedSize * 19.5f / 16},
                   {1536, 2048, 2 * kDesignedSize},
                   {1080, 1920, 2 * kDesignedSize}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        Frames(1);
        EXPECT_NEAR(MainCamera().orthographicSize, c.size, kNear);
    }
    // The panning range follows the fit, not the zoom.
    EXPECT_NEAR(Fitter().minX, -10 + 5.4f, kNear);
}

TEST_F(CameraResizeTest, BoundsAndBottomPartGoToTheScreenEdgesKeepingTheirOtherCoordinates) {
    SetScreen(1536, 2048);
    BuildCamera(R"("isBounds": true, "allBounds": ["/Left", "/Right", "/Bottom", "/Top"],
                   "bottomPart": "/Ground")",
                R"({"name": "Left", "position": [0, 1, 2]},
                   {"name": "Right", "position": [0, -1, 2]},
                   {"name": "Bottom", "position": [3, 0, 2]},
                   {"name": "Top", "position": [-3, 0, 2]},
                   {"name": "Ground", "position": [1.5, 4, 0.5]})");
    const float e = kDesignedSize * 0.75f;
    struct Case {
        const char* path;
        Vec3 at;
    };
    for (Case c : {Case{"/Left", {-e, 1, 2}},
                   {"/Right", {e, -1, 2}},
                   {"/Bottom", {3, -kDesignedSize, 2}},
                   {"/Top", {-3, kDesignedSize, 2}},
                   {"/Ground", {1.5f, -kDesignedSize, 0.5f}}}) {
        Vec3 p = Object(c.path).transform().position();
        EXPECT_NEAR(p.x, c.at.x, kNear) << c.path;
        EXPECT_NEAR(p.y, c.at.y, kNear) << c.path;
        EXPECT_NEAR(p.z, c.at.z, kNear) << c.path;
    }
}

TEST_F(CameraResizeTest, BoundsStayWhereTheyAreUnlessAsked) {
    BuildCamera(R"("allBounds": ["/Left"])", R"({"name": "Left", "position": [0, 1, 2]})");
    EXPECT_EQ(Object("/Left").transform().position(), (Vec3{0, 1, 2}));
}

// Panning: the reference screen, where the view is 10.8 wide and the default extent leaves
// the camera -4.6..4.6.
class CameraPanning : public CameraResizeTest {
  protected:
    static constexpr float kPerPixel = 0.1f / 60;  // sensitivity × frame time
    static constexpr float kEdgeStep = 5.0f / 60;  // moveSpeed × frame time

    void SetUp() override { BuildCamera(R"("useCamMovement": true)"); }
};

TEST_F(CameraPanning, ASwipeMovesTheCameraAgainstThePointerFrameByFrame) {
    PressAt({540, 960});
    EXPECT_FLOAT_EQ(CameraX(), 0);
    MoveTo({740, 960});
    EXPECT_NEAR(CameraX(), -200 * kPerPixel, kNear);
    MoveTo({340, 960});
    EXPECT_NEAR(CameraX(), 200 * kPerPixel, kNear);
    Release();
    MoveTo({940, 960});
    EXPECT_NEAR(CameraX(), 200 * kPerPixel, kNear) << "a pointer that is up does not pan";
    EXPECT_FLOAT_EQ(MainCamera().transform().position().y, 0);
    EXPECT_FLOAT_EQ(MainCamera().transform().position().z, -10);
}

TEST_F(CameraPanning, SwipesAndEdgesStopAtTheNarrowedExtent) {
    // Holding the pointer at an edge for 3 s would go 15 units; the camera stops at 4.6.
    PressAt({10, 960});
    Advance(3);
    EXPECT_NEAR(CameraX(), -4.6f, kNear);
    Release();
    PressAt({1075, 960});
    Advance(6);
    EXPECT_NEAR(CameraX(), 4.6f, kNear);
    Release();

    // A scene only a little wider than the screen leaves ±0.2 to pan.
    Clear();
    BuildCamera(R"("useCamMovement": true, "minX": -5.6, "maxX": 5.6)");
    EXPECT_NEAR(Fitter().minX, -0.2f, kNear);
    EXPECT_NEAR(Fitter().maxX, 0.2f, kNear);
    PressAt({540, 960});
    MoveTo({940, 960});
    EXPECT_NEAR(CameraX(), -0.2f, kNear);
    MoveTo({140, 960});
    EXPECT_NEAR(CameraX(), 0.2f, kNear);
}

TEST_F(CameraPanning, HoldingThePointerAtASideEdgePansAtMoveSpeed) {
    struct Case {
        Vec2 at;
        float x;  // after 30 held frames
    };
    for (Case c : {Case{{20, 960}, -30 * kEdgeStep},
                   {{50, 960}, -30 * kEdgeStep},  // the threshold belongs to the edge
                   {{51, 960}, 0},
                   {{1060, 960}, 30 * kEdgeStep},
                   {{1030, 960}, 30 * kEdgeStep},
                   {{1029, 960}, 0},
                   {{540, 960}, 0}}) {
        MainCamera().transform().SetPosition({0, 0, -10});
        PressAt(c.at);
        Frames(29);
        EXPECT_NEAR(CameraX(), c.x, kNear) << c.at.x;
        Release();
    }
}

TEST_F(CameraPanning, ThePointerOverTheHudBandsNeverPans) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // pressed at the first point, moved through the rest
        float x;
    };
    for (const Case& c : {
             Case{"a swipe begun in the top band", {{540, 200}, {740, 960}, {940, 960}}, 0},
             {"a swipe begun in the bottom band", {{540, 1700}, {740, 960}, {940, 960}}, 0},
             {"a swipe begun just inside the top band", {{540, 399}, {740, 960}}, 0},
             {"a swipe moved into the bottom band", {{540, 960}, {740, 1600}}, 0},
             // Only what the pointer did outside the bands counts.
             {"a swipe through the top band and back",
              {{540, 960}, {740, 300}, {940, 960}},
              -200 * kPerPixel},
             {"a swipe at the band's edges", {{540, 400}, {740, 1520}}, -200 * kPerPixel},
             {"the left edge held in the top band", {{10, 100}, {10, 100}, {10, 100}}, 0},
             {"the right edge held in the bottom band", {{1070, 1800}, {1070, 1800}}, 0},
         }) {
        MainCamera().transform().SetPosition({0, 0, -10});
        PressAt(c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
        EXPECT_NEAR(CameraX(), c.x, kNear) << c.what;
        Release();
    }
}

// The HUD's bands are a fifth of the reference height (400 of 1920) on every screen: on the
// desktop's half-size window they are 200 pixels high, and the half of the window between
// them pans, as the whole middle of the reference screen does.
TEST_F(CameraPanning, TheHudBandsScaleWithTheScreensHeight) {
    Clear();
    SetScreen(540, 960);
    BuildCamera(R"("useCamMovement": true)");
    struct Case {
        const char* what;
        Vec2 from, to;
        bool pans;
    };
    for (const Case& c : {Case{"a swipe just below the top band", {270, 200}, {370, 200}, true},
                          {"a swipe just inside the top band", {270, 199}, {370, 199}, false},
                          {"a swipe just above the bottom band", {270, 760}, {370, 760}, true},
                          {"a swipe just inside the bottom band", {270, 761}, {370, 761}, false},
                          {"a swipe over the tray's height", {270, 700}, {370, 700}, true}}) {
        MainCamera().transform().SetPosition({0, 0, -10});
        PressAt(c.from);
        MoveTo(c.to);
        EXPECT_NEAR(CameraX(), c.pans ? -100 * kPerPixel : 0, kNear) << c.what;
        Release();
    }
}

TEST_F(CameraPanning, AnOpenBlockingPanelStopsAllPanning) {
    Build(R"({"name": "Panel", "active": false},
             {"name": "UIManager",
              "scripts": [{"type": "UIManager", "panelToBlockInput": ["/Panel"]}]})");
    Frames(1);
    Object("/Panel").SetActive(true);
    PressAt({540, 960});
    MoveTo({740, 960});
    MoveTo({10, 960});
    Frames(10);
    EXPECT_FLOAT_EQ(CameraX(), 0);

    // The edge pans again as soon as the panel closes; the swipe begun under it never does.
    Object("/Panel").SetActive(false);
    Frames(1);
    EXPECT_NEAR(CameraX(), -kEdgeStep, kNear);
    MoveTo({210, 960});
    EXPECT_NEAR(CameraX(), -kEdgeStep, kNear);
    Release();

    PressAt({540, 960});
    MoveTo({740, 960});
    EXPECT_NEAR(CameraX(), -kEdgeStep - 200 * kPerPixel, kNear);
}

TEST_F(CameraPanning, NothingPansWithMovementOff) {
    Fitter().useCamMovement = false;
    PressAt({540, 960});
    MoveTo({740, 960});
    MoveTo({10, 960});
    Frames(10);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

}  // namespace
}  // namespace ts
