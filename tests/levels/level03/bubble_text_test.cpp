#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/render/units.h"
#include "game/localization/localization_manager.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/text_layout.h"
#include "tests/game/support/game_harness.h"

// The speech bubble of the bride level, as the player reads it: its lines are as large as
// the HUD's own texts, and in every language each one fits its box, clear of the bubble's
// picture, laid out with the game's fonts both in the 540 x 960 window and at the 1080 x 1920
// reference.
namespace ts {
namespace {

const std::string kBubble = "/LevelParent/Level_3/Bubble";
// Screen pixels per world unit in the reference and in the default window.
const float kScreens[] = {kPixelsPerUnit, kPixelsPerUnit / 2};

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    std::filesystem::path tables =
        std::filesystem::path(TENSTEPS_ASSET_DIR) / "resources" / "Languages";
    for (const auto& table : std::filesystem::directory_iterator(tables))
        names.push_back(table.path().stem().string());
    return names;
}

TEST(BrideLevelBubble, ItsLinesReadAtTheHudsSizeAndFitTheBubbleInEveryLanguage) {
    GameHarness game("Level_3");
    game.LoadScene("GamePlay");
    const float hudSize = game.Get<Text>("/HUD/TopBand/TopText").fontSize;
    SceneObject& bubble = game.Find(kBubble);
    bubble.SetActive(true);
    std::vector<Text*> lines = bubble.GetComponentsInChildren<Text>(true);
    ASSERT_EQ(lines.size(), 8u);
    for (Text* line : lines) line->object().SetActive(true);
    game.Frames(1);
    // The picture each step shows beside its line, where it has one.
    const std::map<std::string, std::string> pictureOf{
        {"PhoneText", "Kiss"}, {"BroomText", "Cleaning"}, {"PhotoText", "Family"}};
    const Rect card = bubble.GetComponent<SpriteRenderer>()->bounds();

    FontSet fonts;
    for (const std::string& language : Languages()) {
        LocalizationManager::Instance()->LoadLanguage(language);
        for (const Text* line : lines) {
            SCOPED_TRACE(language + " " + line->object().name() + " \"" + line->text + "\"");
            ASSERT_FALSE(line->text.empty());
            EXPECT_GE(line->fontSize, hudSize);
            Vec3 at = line->transform().position();
            Rect box{at.x - line->size.x / 2, at.y - line->size.y / 2, line->size.x, line->size.y};
            EXPECT_TRUE(card.Contains(box));
            if (auto picture = pictureOf.find(line->object().name()); picture != pictureOf.end()) {
                Rect beside = game.Get<SpriteRenderer>(kBubble + "/" + picture->second).bounds();
                EXPECT_FALSE(box.Overlaps(beside));
            }
            for (float perUnit : kScreens) {
                const int linePixels =
                    static_cast<int>(std::lround(line->fontSize / kPixelsPerUnit * perUnit));
                const float width = std::round(line->size.x * perUnit);
                auto measure = [&](const std::string& text, FontFace face) {
                    return fonts.Measure(face, linePixels, text);
                };
                std::vector<TextLine> laidOut =
                    LayOutText(line->runs(), width, line->rightToLeft, measure);
                for (const TextLine& row : laidOut) EXPECT_LE(row.width, width) << perUnit;
                EXPECT_LE(static_cast<float>(laidOut.size()) * linePixels, line->size.y * perUnit)
                    << laidOut.size() << " lines at " << perUnit << " pixels a unit";
            }
        }
    }
}

}  // namespace
}  // namespace ts
