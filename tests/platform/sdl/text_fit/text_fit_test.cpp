// Every text of every shipped scene and shared panel, in every language, at window sizes a
// player may have, drawn by the desktop backend's own text path: none may be cut, none may
// leave its box or shrink much to stay in it, none may be cut by the edge of the screen.
// Panels that start hidden are opened, every level GamePlay can show is shown, and every
// overlay template is put over the splash.
//
// A text is checked on its sheet, the picture the window draws it from: the outermost
// pixels of a sheet must carry no ink, or a letter was cut there; and no line may be
// wider than the sheet it was drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/scenario/scenario_session.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "game/core/game_manager.h"
#include "game/register_game_types.h"
#include "platform/sdl/screen_mapping.h"
#include "platform/sdl/text_sheet.h"

namespace ts {
namespace {

struct WindowSize {
    int width, height;
};

// The default window, the reference screen, a wide desktop window and a tall narrow phone.
constexpr WindowSize kSizes[] = {{540, 960}, {1080, 1920}, {1600, 900}, {480, 1040}};

std::filesystem::path Assets() {
    return TENSTEPS_ASSET_DIR;
}

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "resources/Languages"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The templates under resources/ that are laid over a scene on their own canvas when they
// are needed. (Those kept across loads are in every scene already.)
std::vector<std::string> OverlayTemplates() {
    std::vector<std::string> paths;
    std::filesystem::path root = Assets() / "resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::string path = entry.path().lexically_relative(root).replace_extension().string();
        if (path.starts_with("Languages/") || path.starts_with("Levels/")) continue;
        const Json& object = Resources::LoadTemplate(path)->object;
        if (object.contains("canvas") && !object.contains("keep")) paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Quoted(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    constexpr size_t kShown = 48;
    if (text.size() > kShown) {
        size_t end = kShown;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end) + "...";
    }
    return "\"" + text + "\"";
}

// Pixels of the sheet that carry any ink, along one edge.
int InkAlong(const SDL_Surface& sheet, bool column, int at) {
    int count = 0;
    int length = column ? sheet.h : sheet.w;
    for (int i = 0; i < length; ++i) {
        int x = column ? at : i, y = column ? i : at;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sheet.pixels) +
                                                          y * sheet.pitch);
        if (row[x] >> 24) ++count;
    }
    return count;
}

struct InkBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};

InkBox InkOf(const SDL_Surface& sheet) {
    InkBox box;
    for (int y = 0; y < sheet.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sheet.pixels) +
                                                          y * sheet.pitch);
        for (int x = 0; x < sheet.w; ++x)
            if (row[x] >> 24) {
                box.x0 = std::min(box.x0, x);
                box.x1 = std::max(box.x1, x + 1);
                box.y0 = std::min(box.y0, y);
                box.y1 = std::max(box.y1, y + 1);
            }
    }
    return box;
}

// What is wrong with one text as drawn, or nothing.
std::vector<std::string> Faults(const DrawItem& item, const ScreenMapping& mapping,
                                const TextSheet& sheet, const TextRequest& request) {
    std::vector<std::string> faults;
    const SDL_Surface& pixels = *sheet.pixels;
    const char* edges[] = {"left", "right", "top", "bottom"};
    const int inks[] = {InkAlong(pixels, true, 0), InkAlong(pixels, true, pixels.w - 1),
                        InkAlong(pixels, false, 0), InkAlong(pixels, false, pixels.h - 1)};
    for (int i = 0; i < 4; ++i)
        if (inks[i] > 0) faults.push_back(std::string("cut at its ") + edges[i] + " edge");

    float widest = 0;
    for (const TextLine& line : sheet.lines) widest = std::max(widest, line.width);
    if (widest > static_cast<float>(pixels.w))
        faults.push_back("a line of " + std::to_string(static_cast<int>(widest)) +
                         " px is drawn on a sheet of " + std::to_string(pixels.w) + " px");
    if (request.wrapWidth > 0 && widest > static_cast<float>(request.wrapWidth))
        faults.push_back("a line of " + std::to_string(static_cast<int>(widest)) +
                         " px does not fit its box of " + std::to_string(request.wrapWidth) +
                         " px");
    int needed = static_cast<int>(sheet.lines.size()) * sheet.linePixels;
    if (request.boxHeight > 0 && needed > request.boxHeight)
        faults.push_back(std::to_string(sheet.lines.size()) + " lines of " +
                         std::to_string(sheet.linePixels) + " px do not fit its box of " +
                         std::to_string(request.boxHeight) + " px");
    // A text a little too long for its box in some language is drawn a little smaller; one
    // that has to shrink by more than that needs a bigger box.
    constexpr float kMostShrink = 0.9f;
    if (sheet.linePixels < request.linePixels * kMostShrink)
        faults.push_back("too long for its box: drawn at " + std::to_string(sheet.linePixels) +
                         " px instead of " + std::to_string(request.linePixels) + " px");

    // Partly on the screen and partly off it: cut by the screen's edge. (Inside a scroll view
    // or a mask a text may be half out of sight on purpose.)
    InkBox ink = InkOf(pixels);
    if (!item.clip && item.masks.empty() && !ink.empty() && item.rotation == 0) {
        Vec2 centre = mapping.ToScreen(item.center);
        float left = centre.x - pixels.w / 2.0f, top = centre.y - pixels.h / 2.0f;
        float x0 = left + ink.x0, x1 = left + ink.x1, y0 = top + ink.y0, y1 = top + ink.y1;
        PixelBox screen = mapping.viewport();
        constexpr float kSlack = 0.5f;
        bool inside = x0 >= screen.x0 - kSlack && x1 <= screen.x1 + kSlack &&
                      y0 >= screen.y0 - kSlack && y1 <= screen.y1 + kSlack;
        bool outside = x1 <= screen.x0 || x0 >= screen.x1 || y1 <= screen.y0 || y0 >= screen.y1;
        if (!inside && !outside) faults.push_back("cut by the edge of the screen");
    }
    return faults;
}

// Opens every object that hides a text, so that every text shows.
void ShowEveryText(Engine& engine) {
    for (Text* text : engine.FindObjectsOfType<Text>(true))
        for (SceneObject* o = &text->object(); o; o = o->parentObject())
            if (!o->activeSelf()) o->SetActive(true);
}

class TextFit : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        RegisterGameTypes();
        session =
            std::make_unique<ScenarioSession>(ScenarioOptions{}, std::vector<ScenarioExtension*>{});
        Prefs::SetString("Language", GetParam());
        Prefs::SetInt("FirstTimeLanguage", 1);
    }

    // Shows the scene now loaded at every window size and checks each text it draws.
    void CheckEverySize(const std::string& what) {
        Engine& engine = session->engine();
        ShowEveryText(engine);
        // Long enough for a panel that was opened to finish growing in.
        constexpr int kSettle = 40;
        session->StepFrames(kSettle);
        ShowEveryText(engine);
        for (const WindowSize& size : kSizes) {
            engine.screenWidth = size.width;
            engine.screenHeight = size.height;
            session->StepFrames(2);
            RenderSystem& render = engine.System<RenderSystem>();
            render.Rebuild();
            const DrawList& list = render.drawList();
            for (const DrawItem& item : list.items) {
                if (item.kind != DrawKind::Text) continue;
                ScreenMapping mapping(list.cameras[item.camera]);
                if (!mapping.usable()) continue;
                TextRequest request = TextRequestFor(item, mapping.pixelsPerUnit());
                // The HUD of GamePlay is the same with every level under it.
                if (!checked.insert(KeyOf(item, mapping, request)).second) continue;
                TextSheet sheet = DrawTextSheet(fonts, request);
                if (!sheet.pixels) continue;
                std::string where = item.source ? item.source->object().Path() : "?";
                for (const std::string& fault : Faults(item, mapping, sheet, request))
                    ADD_FAILURE() << what << ", " << GetParam() << ", " << size.width << "x"
                                  << size.height << ": " << where << " " << Quoted(item.runs)
                                  << ": " << fault;
            }
        }
    }

    void LoadScene(const std::string& name) {
        session->StartScene(name);
        // Past the scene's first steps: labels take their language, levels set their texts.
        session->StepFrames(5);
    }

    // A text drawn alike at the same place of the same screen is checked once.
    static std::string KeyOf(const DrawItem& item, const ScreenMapping& mapping,
                             const TextRequest& request) {
        Vec2 at = mapping.ToScreen(item.center);
        std::ostringstream key;
        key << mapping.viewport().x1 << 'x' << mapping.viewport().y1 << '@' << at.x << ',' << at.y
            << ' ' << request.linePixels << ' ' << request.wrapWidth << ' ' << request.boxHeight
            << ' ' << static_cast<int>(request.alignment) << ' ' << request.rightToLeft << ' '
            << item.clip.has_value() << item.masks.size() << ' ';
        for (const TextRun& run : item.runs) key << run.text << '\x1f';
        return key.str();
    }

    std::unique_ptr<ScenarioSession> session;
    FontSet fonts;
    std::set<std::string> checked;
};

TEST_P(TextFit, NoTextIsCutInTheSplashAndItsOverlays) {
    LoadScene("Splash");
    for (const std::string& path : OverlayTemplates()) Instantiate(*Resources::LoadTemplate(path));
    CheckEverySize("Splash");
    EXPECT_FALSE(checked.empty());
}

TEST_P(TextFit, NoTextIsCutInTheLevelGrid) {
    LoadScene("Level Selection");
    CheckEverySize("Level Selection");
    EXPECT_FALSE(checked.empty());
}

TEST_P(TextFit, NoTextIsCutInAnyLevel) {
    LoadScene("GamePlay");
    std::vector<std::string> names = GameManager::Instance()->levelsNames;
    ASSERT_FALSE(names.empty());
    for (size_t level = 0; level < names.size(); ++level) {
        if (!Resources::Exists("Levels/" + names[level])) continue;
        Prefs::SetInt("Level", static_cast<int>(level));
        LoadScene("GamePlay");
        CheckEverySize("GamePlay with " + names[level]);
    }
    EXPECT_FALSE(checked.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ts
