// The shipped play scene drawn by the software renderer: its frame shows a picture, every
// label of its HUD shows text, and every panel of the HUD, switched on, shows itself and
// its labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "apps/scenario/scenario_session.h"
#include "engine/core/camera.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/register_game_types.h"
#include "platform/sdl/snapshot.h"
#include "tests/platform/sdl/offscreen/picture_probe.h"

namespace ts {
namespace {

// A box in frame pixels; the loops below leave out x1 and y1.
struct ScreenBox {
    int x0, y0, x1, y1;
};

// The box a rect takes up in the frame. World y grows upwards and frame y downwards, so the
// world's top left corner gives x0 and y0. Clamping cuts off what lies outside the frame, and a
// rect wholly outside becomes an empty box. A main camera must exist.
ScreenBox OnScreen(const RectTransform& rect, const RgbaPicture& frame) {
    const Camera* camera = Camera::Main();
    Rect world = rect.WorldRect();
    Vec3 a = camera->WorldToScreenPoint({world.x, world.y + world.height, 0});
    Vec3 b = camera->WorldToScreenPoint({world.x + world.width, world.y, 0});
    return {std::clamp(static_cast<int>(a.x), 0, frame.width),
            std::clamp(static_cast<int>(a.y), 0, frame.height),
            std::clamp(static_cast<int>(b.x), 0, frame.width),
            std::clamp(static_cast<int>(b.y), 0, frame.height)};
}

// The colour most of the box has.
Rgb Dominant(const RgbaPicture& frame, const ScreenBox& box) {
    std::map<int, int> counts;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            RgbaPicture::Pixel p = frame.At(x, y);
            // Keeps five bits of each channel, so shades within the same step of 8 are counted
            // together: 200 to 207 all become 25. The three fives are packed into one key.
            ++counts[(p[0] / 8) << 10 | (p[1] / 8) << 5 | (p[2] / 8)];
        }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // An empty box counted no pixels, so there is no entry to read.
    if (most == counts.end()) return {};
    // Unpacks the key and takes the middle of each step: 25 becomes 25 * 8 + 4 = 204.
    return {(most->first >> 10 & 31) * 8 + 4, (most->first >> 5 & 31) * 8 + 4,
            (most->first & 31) * 8 + 4};
}

// Reads both frames at the same places, so the box must fit in each of them.
int Differing(const RgbaPicture& a, const RgbaPicture& b, const ScreenBox& box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (!Near(a.At(x, y), {b.At(x, y)[0], b.At(x, y)[1], b.At(x, y)[2]}, 8)) ++n;
    return n;
}

class GamePlayFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip leaves SetUp before a session exists, and GoogleTest then does not run the
        // test's body.
        if (!std::filesystem::exists(std::string(TENSTEPS_ASSET_DIR) + "/scenes/GamePlay.json"))
            GTEST_SKIP() << "the play scene is not in the assets";
        RegisterGameTypes();
        session =
            std::make_unique<ScenarioSession>(ScenarioOptions{}, std::vector<ScenarioExtension*>{});
        // A returning player: the language panel of the first launch would cover the HUD.
        Prefs::SetInt("FirstTimeLanguage", 1);
        session->StartScene("GamePlay");
        session->StepFrames(60);
    }

    // Every text of `root` and below that is shown and says something has ink in its box.
    void ExpectLabelsShow(SceneObject& root, const RgbaPicture& frame, const std::string& where) {
        int labels = 0;
        // A std::function, so that the lambda can call itself by name. An object that is not
        // active ends the walk there, and its children are not visited.
        std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            const Text* text = o.GetComponent<Text>();
            const auto* rect = dynamic_cast<const RectTransform*>(&o.transform());
            // An object without a RectTransform has no box to look in, and text with an alpha of
            // 0.1 or less counts as unseen. Neither is checked, but the walk still goes on to the
            // children.
            if (text && text->enabled() && rect && !text->text.empty() && text->color.a > 0.1f) {
                ScreenBox box = OnScreen(*rect, frame);
                // The box's most common colour is taken as the background, and ink is looked for
                // against it. This works as long as the letters cover less of the box than what
                // lies behind them.
                Ink ink = InkIn(frame, box.x0, box.y0, box.x1, box.y1, Dominant(frame, box));
                EXPECT_GT(ink.count, 20)
                    << where << ": " << o.Path() << " \"" << text->text << "\" shows no text";
                ++labels;
            }
            for (Transform* child : o.transform().children()) visit(child->object());
        };
        visit(root);
        // The number of labels checked goes into the test report; finding none is not a failure.
        RecordProperty(where + " labels", labels);
    }

    std::unique_ptr<ScenarioSession> session;
};

TEST_F(GamePlayFrame, ShowsTheSceneAndItsHudLabels) {
    RgbaPicture frame = RenderSnapshot(session->engine());
    // Looks at every fourth pixel both ways, one in sixteen. Colours are counted exactly here, not
    // in steps of 8, and a plain fill would give only a few.
    std::map<int, int> colours;
    for (int y = 0; y < frame.height; y += 4)
        for (int x = 0; x < frame.width; x += 4) {
            RgbaPicture::Pixel p = frame.At(x, y);
            ++colours[p[0] << 16 | p[1] << 8 | p[2]];
        }
    EXPECT_GT(colours.size(), 50u) << "the frame is nearly blank";
    SceneObject* hud = session->engine().FindByPath("/HUD");
    ASSERT_NE(hud, nullptr);
    ExpectLabelsShow(*hud, frame, "HUD");
}

TEST_F(GamePlayFrame, EveryPanelShowsWhenSwitchedOn) {
    SceneObject* hud = session->engine().FindByPath("/HUD");
    ASSERT_NE(hud, nullptr);
    int panels = 0;
    for (Transform* child : hud->transform().children()) {
        SceneObject& panel = child->object();
        const auto* rect = dynamic_cast<const RectTransform*>(&panel.transform());
        // Leaves children that are already on, have no rect or carry no Image; the others are the
        // hidden panels to try.
        if (panel.activeSelf() || !rect || !panel.GetComponent<Image>()) continue;
        // No frame is stepped between the two pictures, so motion elsewhere in the scene does not
        // add to the difference.
        RgbaPicture before = RenderSnapshot(session->engine());
        panel.SetActive(true);
        RgbaPicture shown = RenderSnapshot(session->engine());
        ScreenBox box = OnScreen(*rect, shown);
        long area = static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
        // More than a tenth of the part on screen has to change: over 12000 pixels for a panel of
        // 400 by 300. A panel wholly off screen has an area of 0 and fails, since 0 is not greater
        // than 0.
        EXPECT_GT(Differing(before, shown, box), area / 10) << panel.Path() << " does not show";
        ExpectLabelsShow(panel, shown, panel.Path());
        // Off again, so that the next panel is compared with the HUD as it was and is not covered
        // by this one.
        panel.SetActive(false);
        ++panels;
    }
    // Without this, a HUD where the loop skips every child would pass with nothing checked.
    EXPECT_GT(panels, 0) << "the HUD has no panels that start hidden";
}

}  // namespace
}  // namespace ts
