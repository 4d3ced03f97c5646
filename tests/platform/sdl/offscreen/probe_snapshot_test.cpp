// The frame of a probe scene (tests/platform/sdl/assets/scenes/Probe.json) drawn by the
// software renderer, checked where its pictures must be. On the 1080 x 1920 screen a world
// point (x, y) is the pixel (540 + 100 x, 960 - 100 y), a canvas point (540 + x, 960 - y).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/scenario/scenario_session.h"
#include "platform/headless/headless_pointer.h"
#include "platform/sdl/snapshot.h"
#include "tests/platform/sdl/offscreen/picture_probe.h"

namespace ts {
namespace {

const Rgb kBackground{32, 32, 32};

// Both tests that render the scene start from these two roots, the scene's own files and the baked
// ones.
ScenarioOptions ProbeOptions() {
    ScenarioOptions options;
    options.assetRoots = {std::string(TENSTEPS_TEST_DATA) + "/platform/sdl/assets",
                          TENSTEPS_PROBE_BAKED};
    return options;
}

// Renders the scene once and shares the picture among the tests of this fixture, which only read
// it. A test that has to press or step something needs a session of its own, as ProbeButton has.
class ProbeFrame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ScenarioSession session(ProbeOptions(), {});
        session.StartScene("Probe");
        // No frame is stepped between StartScene and the picture, so what the tests probe,
        // particles included, must already show when the scene has started. The picture is held
        // apart from the session, which ends with this function.
        frame = std::make_unique<RgbaPicture>(RenderSnapshot(session.engine()));
    }
    static void TearDownTestSuite() { frame.reset(); }

    // Static because GoogleTest builds a new fixture object for each test, while the suite set-up
    // runs once before them.
    static std::unique_ptr<RgbaPicture> frame;
};

std::unique_ptr<RgbaPicture> ProbeFrame::frame;

TEST_F(ProbeFrame, IsTheEngineScreenSize) {
    EXPECT_EQ(frame->width, 1080);
    EXPECT_EQ(frame->height, 1920);
}

// Probes single pixels. The rows that must not show a colour are paired with ones that must, which
// pins down an edge or a direction: the turned bar is probed at y 1040 and 1160, 60 pixels either
// side of 1100, so a turn the wrong way would swap the two results. Half see-through white over
// the background gives (255 + 32) / 2, about 144.
TEST_F(ProbeFrame, DrawsEachPictureWhereItBelongs) {
    struct Probe {
        std::string what;
        int x, y;
        Rgb colour;
        bool shows;  // false: the pixel must not be that colour
    };
    const Rgb green{0, 255, 0}, blue{0, 0, 255}, cyan{0, 255, 255}, magenta{255, 0, 255},
        yellow{255, 255, 0}, red{255, 0, 0};
    const Probe probes[] = {
        {"the filled part of the bar", 150, 560, green, true},
        {"the empty part of the bar", 600, 560, {64, 64, 64}, true},
        {"a column filled a quarter, at its foot", 140, 810, green, true},
        {"a column filled a quarter, above the quarter", 140, 700, green, false},
        {"a quarter dial, top right", 440, 670, blue, true},
        {"a quarter dial, top left", 340, 670, blue, false},
        {"a quarter dial, bottom right", 440, 770, blue, false},
        {"a button that can be pressed", 690, 720, {255, 255, 255}, true},
        // Darkened and half see-through over the background.
        {"a button that cannot", 890, 720, {115, 115, 115}, true},
        {"scroll content inside its viewport", 540, 940, magenta, true},
        {"scroll content above its viewport", 540, 845, magenta, false},
        {"scroll content below its viewport", 540, 1035, magenta, false},
        {"a bar turned 30 degrees, its right end raised", 644, 1040, yellow, true},
        {"a bar turned 30 degrees, not lowered", 644, 1160, yellow, false},
        {"a circle's middle", 140, 1250, cyan, true},
        {"outside a circle, in its box's corner", 76, 1186, kBackground, true},
        {"a rounded corner cut away", 294, 1184, kBackground, true},
        {"a rounded rectangle's top edge", 390, 1184, cyan, true},
        {"a rounded rectangle's left edge", 294, 1250, cyan, true},
        {"a gradient's top", 690, 1183, red, true},
        {"a gradient's bottom", 690, 1317, blue, true},
        {"the higher sorting order on top", 940, 1250, {128, 0, 255}, true},
        {"a sprite inside its mask", 240, 1480, red, true},
        {"a sprite that shows inside its mask only", 120, 1480, kBackground, true},
        {"a sprite that shows outside its mask", 720, 1480, blue, true},
        {"a sprite hidden inside its mask", 840, 1480, kBackground, true},
        {"half see-through white", 540, 1480, {144, 144, 144}, true},
        {"particles", 540, 1740, {255, 128, 0}, true},
    };
    for (const Probe& p : probes) {
        RgbaPicture::Pixel at = frame->At(p.x, p.y);
        // Comparing with shows covers both kinds of row; where it is false, the pixel may have any
        // colour further than 12 from the given one.
        EXPECT_EQ(Near(at, p.colour, 12), p.shows)
            << p.what << " at " << p.x << ", " << p.y << " is " << Describe(at);
    }
}

TEST_F(ProbeFrame, FillsTheBarAsFarAsItsFillAmount) {
    const int y = 560;
    // Here run counts the green pixels of the whole row, not just an unbroken stretch, so green
    // anywhere else at this height would raise it too. The bar spans 140 to 940, and 30% of 800 is
    // 240 pixels, ending near 380.
    int first = -1, run = 0;
    for (int x = 0; x < frame->width; ++x)
        if (Near(frame->At(x, y), {0, 255, 0}, 12)) {
            if (first < 0) first = x;
            ++run;
        }
    EXPECT_EQ(first, 140);
    // One pixel of slack allows for a blended column at the cut, which may be too far from pure
    // green to count.
    EXPECT_NEAR(run, 240, 1) << "30% of an 800 pixel bar";
}

TEST_F(ProbeFrame, WritesTextsInsideTheirBoxesAligned) {
    struct Label {
        std::string what;
        int y0, y1;
        // Decides which edge or middle of the shared box, 140 to 940, the ink is measured against.
        char alignment;  // l, c, r within 140..940
    };
    const Label labels[] = {
        {"a world label, centred", 90, 190, 'c'},
        {"a UI label aligned left", 220, 300, 'l'},
        {"a UI label aligned right", 320, 400, 'r'},
        {"Arabic aligned right", 420, 500, 'r'},
    };
    for (const Label& l : labels) {
        // Ink is a pixel with a channel more than 60 away from 32, so the faintest edges of the
        // letters are not counted.
        Ink ink = InkIn(*frame, 140, l.y0, 940, l.y1, kBackground);
        // Has to stop the test when there is no ink: minX and maxX would keep their starting
        // values and the alignment checks below would compare nonsense.
        ASSERT_GT(ink.count, 150) << l.what << ": no text drawn";
        // The strips left and right of the box must be empty, which catches text that runs out of
        // it.
        EXPECT_EQ(InkIn(*frame, 0, l.y0, 140, l.y1, kBackground).count, 0) << l.what;
        EXPECT_EQ(InkIn(*frame, 940, l.y0, 1080, l.y1, kBackground).count, 0) << l.what;
        if (l.alignment == 'l') {
            EXPECT_LE(ink.minX - 140, 10) << l.what;
            EXPECT_LT(ink.maxX, 540) << l.what;
        } else if (l.alignment == 'r') {
            // Since maxX is the last inked column and 940 is one past the box, text that touches
            // the right edge gives 1 here, while on the left it gives 0.
            EXPECT_LE(940 - ink.maxX, 10) << l.what;
            EXPECT_GT(ink.minX, 540) << l.what;
        } else {
            EXPECT_NEAR((ink.minX + ink.maxX) / 2, 540, 8) << l.what;
        }
    }
}

TEST_F(ProbeFrame, DrawsEmojiTheRightWayRoundAndMirrorsThem) {
    // Both pictures are 180 pixels square: one at 250..430, its mirror image at 650..830.
    const int y0 = 1650, y1 = 1830;
    int coloured = 0;
    long mirrored = 0, shifted = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 250; x < 430; ++x) {
            RgbaPicture::Pixel a = frame->At(x, y);
            // The spread between the strongest and weakest channel is 0 for the grey background
            // and for white, so only clearly coloured pixels count.
            if (std::max({a[0], a[1], a[2]}) - std::min({a[0], a[1], a[2]}) > 80) ++coloured;
            // Pixel 250 is compared with its mirror 829 and with 650, the same place in the second
            // picture, so one sum tests for a flipped copy and the other for a plain one.
            RgbaPicture::Pixel m = frame->At(1080 - 1 - x, y), s = frame->At(x + 400, y);
            for (int c = 0; c < 3; ++c) {
                mirrored += std::abs(a[static_cast<size_t>(c)] - m[static_cast<size_t>(c)]);
                shifted += std::abs(a[static_cast<size_t>(c)] - s[static_cast<size_t>(c)]);
            }
        }
    EXPECT_GT(coloured, 180 * 180 / 4) << "the emoji is not drawn";
    // A plain copy would make shifted about 0 and fail here. The margin of 4 leaves room for small
    // differences in how the two are sampled.
    EXPECT_LT(mirrored * 4, shifted) << "the flipped emoji is not the mirror image";
    // The backhand index points right: its fist fills the left of the picture, its finger
    // only a strip of the right.
    int fist = InkIn(*frame, 250, y0, 295, y1, kBackground).count;
    // Both strips are 45 pixels wide, a quarter of the picture at each side. This check is needed
    // because the mirror test would also pass if the two emoji had changed places.
    int fingertip = InkIn(*frame, 385, y0, 430, y1, kBackground).count;
    EXPECT_GT(fist, 2 * fingertip) << "the emoji is drawn mirrored";
}

// Uses a fresh session, because the press changes the scene and must not reach the picture the
// other tests share.
TEST(ProbeButton, LooksPressedWhileHeld) {
    ScenarioSession session(ProbeOptions(), {});
    session.StartScene("Probe");
    session.pointer().MoveTo({690, 720});
    session.pointer().Press();
    session.StepFrames(2);
    RgbaPicture held = RenderSnapshot(session.engine());
    // The held button must be darker than its released white, 199 against 255; the tolerance of 6
    // keeps the two far apart.
    EXPECT_TRUE(Near(held.At(690, 720), {199, 199, 199}, 6)) << Describe(held.At(690, 720));
    session.pointer().Release();
    session.StepFrames(1);
    RgbaPicture released = RenderSnapshot(session.engine());
    EXPECT_TRUE(Near(released.At(690, 720), {255, 255, 255}, 6)) << Describe(released.At(690, 720));
}

}  // namespace
}  // namespace ts
