/*
 * Checks how cameras, canvases and images adapt to screens of different shapes, and again after a
 * resize. Apart from the pure match formula, a test sets the screen size before building its
 * scene, because creation hooks read the size as it then is, and reads the fitted values back from
 * the components. Later size changes are given one frame to take effect.
 */
#include <string>

#include "display_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/display/multi_rez.h"

namespace ts {
namespace {

constexpr float kNear = 1e-4f;

std::string ScreenName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

using ScreenFitting = DisplayScene;

// A plain TEST, since MatchFor is static and needs neither engine nor scene.
TEST(MultiRezMatch, FollowsTheScreenRatioRoundedToThreeDecimalsTiesToEven) {
    struct Case {
        double ratio;
        double rounded;
    };
    for (Case c : {// 9:16 is 0.5625, a tie: down to the even 0.562, not 0.563.
                   Case{1080.0 / 1920, 0.562},
                   // 0.4375, a tie: up to the even 0.438.
                   {1050.0 / 2400, 0.438},
                   {1080.0 / 2340, 0.462},
                   {1440.0 / 3200, 0.45},
                   {0.439, 0.439},
                   {1536.0 / 2048, 0.75},
                   // Beyond both ends the line goes on: nothing clamps it.
                   {1080.0 / 2520, 0.429},
                   {1.0, 1.0}}) {
        // The divisor 0.311 is 0.75 - 0.439, so the line gives 0 at 0.439 and 1 at 0.75. A ratio
        // of 0.562 gives 0.123 / 0.311, about 0.3955; 0.429 falls below 0, and 1.0 gives about
        // 1.804.
        EXPECT_NEAR(MultiRez::MatchFor(c.ratio), (c.rounded - 0.439) / 0.311, 1e-6) << c.ratio;
    }
    EXPECT_NEAR(MultiRez::MatchFor(0.439), 0, 1e-6);
    EXPECT_NEAR(MultiRez::MatchFor(0.75), 1, 1e-6);
}

TEST_F(ScreenFitting, MultiRezSetsTheMatchOfItsCanvasForTheScreen) {
    struct Case {
        int width, height;
        float match;
    };
    for (Case c : {Case{1080, 1920, 0.3955f}, {1080, 2340, 0.0740f}, {1536, 2048, 1.0f}}) {
        Clear();
        SetScreen(c.width, c.height);
        // The authored match of 0.5 equals none of the expected values, so a script that does
        // nothing fails. No frame runs before the check, so the match must be set during the
        // build.
        Build(R"({"name": "HUD", "canvas": {"match": 0.5},
                  "scripts": [{"type": "MultiRez", "canvasObj": "."}]})");
        EXPECT_NEAR(Get<Canvas>("/HUD").match, c.match, 1e-3) << ScreenName(c.width, c.height);
    }
    SetScreen(1080, 2340);
    Frames(1);
    EXPECT_NEAR(Get<Canvas>("/HUD").match, 0.0740f, 1e-3) << "after a resize";
}

TEST_F(ScreenFitting, CamRectTestShowsExactlyNineBySixteenWithBars) {
    struct Case {
        int width, height;
        Rect viewport;
    };
    // The viewport shrinks along one axis by the ratio of the two aspects, and the rest is split
    // into equal bars. For 1536x2048 that is 0.5625 / 0.75 = 0.75 of the width, with 0.125 on
    // either side; for 1080x2340 it is 0.4615 / 0.5625, about 0.8205 of the height.
    for (Case c : {// Wider: bars at the sides.
                   Case{1536, 2048, {0.125f, 0, 0.75f, 1}},
                   {1920, 1080, {(1 - 0.31640625f) / 2, 0, 0.31640625f, 1}},
                   // Narrower: bars above and below.
                   {1080, 2340, {0, (1 - 0.8205128f) / 2, 1, 0.8205128f}},
                   {1080, 1920, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(ScreenName(c.width, c.height));
        Clear();
        SetScreen(c.width, c.height);
        Build(R"({"name": "Main Camera", "camera": {"size": 5},
                  "scripts": [{"type": "CamRectTest"}]})");
        Camera& camera = MainCamera();
        EXPECT_NEAR(camera.viewport.x, c.viewport.x, kNear);
        EXPECT_NEAR(camera.viewport.y, c.viewport.y, kNear);
        EXPECT_NEAR(camera.viewport.width, c.viewport.width, kNear);
        EXPECT_NEAR(camera.viewport.height, c.viewport.height, kNear);
        EXPECT_NEAR(camera.aspect(), 0.5625f, kNear);
        // The scene asks for size 5, so 9.6 shows that the script sets the size when built. The
        // resize below must refit the viewport without setting it again.
        EXPECT_FLOAT_EQ(camera.orthographicSize, 9.6f);
    }
    MainCamera().orthographicSize = 19.2f;  // a level's zoom
    SetScreen(1536, 2048);
    Frames(1);
    EXPECT_NEAR(MainCamera().viewport.width, 0.75f, kNear) << "after a resize";
    EXPECT_FLOAT_EQ(MainCamera().orthographicSize, 19.2f) << "the zoom is kept";
}

TEST_F(ScreenFitting, RenderTextureScalerCoversTheScreenAtTheImagesAspect) {
    struct Case {
        int width, height;
        const char* reference;  // scene data for referenceResolution, or empty
        Vec2 size;
    };
    // The expected size is the smallest rectangle of the screen's aspect that covers the
    // reference, which in the rows without one works out as 1080x1920. For 1536x2048 the height
    // stays 1920 and the width becomes 1920 * 0.75 = 1440.
    for (Case c : {Case{1536, 2048, "", {1440, 1920}},
                   {1080, 2340, "", {1080, 2340}},
                   {1080, 1920, "", {1080, 1920}},
                   {1080, 1920, R"(, "referenceResolution": [1000, 1000])", {1000, 1777.778f}},
                   {1920, 1080, R"(, "referenceResolution": [1000, 1000])", {1777.778f, 1000}}}) {
        SCOPED_TRACE(ScreenName(c.width, c.height) + c.reference);
        Clear();
        SetScreen(c.width, c.height);
        Build(R"({"name": "HUD", "canvas": {}, "children": [
                   {"name": "Backdrop", "rect": {"size": [10, 10]}, "image": {},
                    "scripts": [{"type": "RenderTextureScaler")" +
              std::string(c.reference) + "}]}]}");
        Frames(1);
        // The cast throws if the object has no RectTransform, ending the test there.
        Vec2 size = dynamic_cast<RectTransform&>(Object("/HUD/Backdrop").transform()).sizeDelta;
        EXPECT_NEAR(size.x, c.size.x, 1e-2);
        EXPECT_NEAR(size.y, c.size.y, 1e-2);
    }
}

TEST_F(ScreenFitting, CanvasCameraFinderWaitsForAnActiveMainCamera) {
    Build(R"({"name": "Main Camera", "active": false, "camera": {}},
             {"name": "Side Camera", "camera": {"main": false}},
             {"name": "HUD", "canvas": {}, "scripts": [{"type": "CanvasCameraFinder"}]})");
    // The side camera is active all this time but not marked main, so an empty worldCamera also
    // shows that it is not taken as a substitute.
    Frames(10);
    EXPECT_FALSE(Get<Canvas>("/HUD").worldCamera);

    Object("/Main Camera").SetActive(true);
    Frames(1);
    EXPECT_EQ(Get<Canvas>("/HUD").worldCamera.get(), &MainCamera());
}

TEST_F(ScreenFitting, CanvasCameraFinderTakesACameraThatIsThereAtOnce) {
    Build(R"({"name": "Main Camera", "camera": {}},
             {"name": "HUD", "canvas": {}, "scripts": [{"type": "CanvasCameraFinder"}]})");
    Frames(1);
    EXPECT_EQ(Get<Canvas>("/HUD").worldCamera.get(), &MainCamera());
}

}  // namespace
}  // namespace ts
