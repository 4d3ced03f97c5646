/*
 * Loads the play scene headless and checks it from the player's side: which button a press
 * reaches, whether the level takes input under a panel, and what a click changes. Most tests walk
 * a table and start a new GameHarness for each row, so that an open panel or a changed pref does
 * not leak into the next. Panels are opened directly with SetActive, without playing up to the
 * moment that shows them. The last test instead reloads the scene within one harness, to see that
 * the services are neither lost nor doubled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/camera.h"

#include <string>
#include <vector>

#include "apps/scenario/screen_points.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ads_ids.h"
#include "game/ads/ads_manager.h"
#include "game/ads/second_network_adapter.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/services/analytics.h"
#include "game/services/firebase_manager.h"
#include "platform/headless/headless_device.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/label_keys.h"
#include "tests/game/support/shipped_levels.h"

// The GamePlay scene as scene data builds it: its screens, their buttons and labels, the
// blocking panels, the switches, the links and the services that outlive a reload.
namespace ts {
namespace {

// Half the visible height less the HUD's 400-pixel band, in world units.
constexpr float kPlayAreaHalfHeight = 9.6f - 4.0f;
// Half the visible width; no band is taken off at the sides. The height above counts 400 pixels as
// 4.0 units, so 5.4 units are 540 pixels.
constexpr float kPlayAreaHalfWidth = 5.4f;

// The button the UI finds at the middle of `object`, if any.
const Button* ButtonReached(GameHarness& game, SceneObject& object) {
    // Asks the UI what lies at that point, as a real press would, so a panel drawn over the object
    // is what gets hit.
    SceneObject* hit =
        game.engine().System<UiSystem>().ElementAt(UiScreenPoint(game.engine(), object));
    // The hit may be a picture or label inside a button, so the search climbs to the nearest
    // ancestor that has one. A covering panel's own ancestors do not include the HUD button
    // beneath it.
    for (SceneObject* o = hit; o; o = o->parentObject())
        if (const Button* button = o->GetComponent<Button>()) return button;
    // Either nothing was hit, or what was hit belongs to no button.
    return nullptr;
}

// One state of the HUD to test. The names in `showing` are looked up under the panel's "Card"
// object and switched on by the test.
struct Screen {
    const char* panel;                 // null: the HUD with every panel closed
    std::vector<const char*> showing;  // buttons of the panel shown only at some moments
};

// The hint panel has two rows because its bulb and video buttons are tested one at a time, each in
// a scene of its own.
const Screen kScreens[] = {
    {nullptr, {}},
    {"/HUD/PausePanel", {}},
    {"/HUD/SettingsPanel", {}},
    {"/HUD/HintPanel", {"HintBulbButton"}},
    {"/HUD/HintPanel", {"HintVideoButton"}},
    {"/HUD/AnswersPanel", {}},
    {"/HUD/RevivePanel", {}},
    {"/HUD/WinScreen", {"NoThanksButton"}},
    {"/HUD/LoseScreen", {}},
    {"/HUD/LanguagePanel", {}},
    {"/HUD/NoNetworkDialogue", {}},
};

// For each screen, a press at the middle of a button must reach that same button, and the button
// must have a click handler. With a panel open, the HUD's pause and hint buttons must no longer be
// reached.
TEST(GamePlayScene, EveryButtonOnAScreenIsReachableAndWiredAndTheHudBelowIsNot) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.panel ? screen.panel : "HUD");
        GameHarness game;
        game.LoadScene("GamePlay");
        // Without a panel only the top band is searched. Searching the whole HUD would bring in
        // the buttons of the panels too.
        SceneObject* root = &game.Find("/HUD/TopBand");
        if (screen.panel) {
            root = &game.Find(screen.panel);
            root->SetActive(true);
            for (const char* name : screen.showing)
                game.Find(root->Path() + "/Card/" + name).SetActive(true);
        }
        std::vector<Button*> buttons = root->GetComponentsInChildren<Button>();
        // With no buttons found, the loop below would pass without checking anything.
        ASSERT_FALSE(buttons.empty());
        for (Button* button : buttons) {
            SCOPED_TRACE(button->object().Path());
            EXPECT_EQ(ButtonReached(game, button->object()), button);
            EXPECT_FALSE(button->onClick.empty());
        }
        // The bare HUD has nothing above it, so the check for covered buttons is only for panels.
        if (!screen.panel) continue;
        for (const char* hud : {"/HUD/TopBand/PauseButton", "/HUD/TopBand/HintButton"})
            EXPECT_NE(ButtonReached(game, game.Find(hud)), game.Find(hud).GetComponent<Button>())
                << hud << " can be pressed through " << screen.panel;
    }
}

// Checked twice: by what UIManager answers, and by a real tap on the test level's lamp, whose
// light comes on only if the level got the tap.
TEST(GamePlayScene, TheBlockingPanelsHoldTheLevelAndTheTipPanelDoesNot) {
    struct Case {
        const char* panel;
        bool blocks;
    };
    const Case cases[] = {
        {"/HUD/PausePanel", true},        {"/HUD/SettingsPanel", true},
        {"/HUD/HintPanel", true},         {"/HUD/AnswersPanel", true},
        {"/HUD/RevivePanel", true},       {"/HUD/WinScreen", true},
        {"/HUD/LoseScreen", true},        {"/HUD/LanguagePanel", true},
        {"/HUD/NoNetworkDialogue", true}, {"/HUD/MidTextPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        GameHarness game;
        game.LoadScene("GamePlay");
        game.Find(c.panel).SetActive(true);
        EXPECT_EQ(UIManager::Instance()->DetectInput(), !c.blocks);
        game.Tap("Lamp");
        EXPECT_EQ(game.IsActive("/LevelParent/Level_Test/Lamp/Light"), !c.blocks);
    }
}

// Every level the scene can play keeps what the player touches out of the HUD's bands and
// on the screen, as seen from where its camera starts (a tall level scrolls its lower parts
// into view later); levels not made yet are skipped.
TEST(GamePlayScene, LevelObjectsStayBetweenTheHudBands) {
    std::vector<std::string> levels{GameHarness::kTestLevel};
    for (const std::string& name : ShippedLevelNames())
        if (Resources::Exists("Levels/" + name)) levels.push_back(name);
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        GameHarness game;
        // Has to come before the scene loads, because the scene makes its level object as it
        // starts.
        PlayLevelInEverySlot(game.engine(), level);
        game.LoadScene("GamePlay");
        SceneObject* made = GameManager::Instance()->levelObj.get();
        ASSERT_NE(made, nullptr);
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        Rect view = camera->WorldRect();
        Vec2 centre = view.Center();
        for (Collider2D* collider : made->GetComponentsInChildren<Collider2D>()) {
            // A disabled collider takes no touch, so it may lie anywhere.
            if (!collider->enabled()) continue;
            SCOPED_TRACE(collider->object().Path());
            Rect bounds = collider->WorldBounds();
            // True when the two rectangles overlap; merely sharing an edge does not count. An
            // object only partly in view is still checked with its whole bounds.
            bool inView = bounds.x < view.x + view.width && bounds.x + bounds.width > view.x &&
                          bounds.y < view.y + view.height && bounds.y + bounds.height > view.y;
            if (!inView) continue;
            // Makes the bounds relative to the camera's centre, since the camera need not start at
            // the origin. With the centre at y = -3, a collider whose bottom is at -8 ends up at
            // -5, inside the limit of -5.6.
            bounds.x -= centre.x;
            bounds.y -= centre.y;
            EXPECT_GE(bounds.y, -kPlayAreaHalfHeight);
            EXPECT_LE(bounds.y + bounds.height, kPlayAreaHalfHeight);
            EXPECT_GE(bounds.x, -kPlayAreaHalfWidth);
            EXPECT_LE(bounds.x + bounds.width, kPlayAreaHalfWidth);
        }
    }
}

// A key a table lacks shows the player the key itself.
TEST(GamePlayScene, EveryLabelKeyIsInEveryLanguageTable) {
    GameHarness game;
    game.LoadScene("GamePlay");
    // The matcher prints the keys it finds, so a failure says which ones are missing.
    EXPECT_THAT(LabelKeysMissingFromTables(game.engine()), ::testing::IsEmpty());
}

// The stored value is the reverse of the name: 0, as on a fresh start, means on, and 1 means off.
TEST(GamePlayScene, TheSettingsSwitchesFlipTheirPrefAndPicture) {
    struct Case {
        const char* button;
        const char* pref;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {"SoundButton", "sounds", "SoundOn", "SoundOff"},
        {"MusicButton", "music", "MusicOn", "MusicOff"},
        {"VibrationButton", "vibrations", "VibrationOn", "VibrationOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness game;
        game.LoadScene("GamePlay");
        game.Find("/HUD/SettingsPanel").SetActive(true);
        std::string at = std::string("/HUD/SettingsPanel/Card/") + c.button + "/";
        const Image& on = game.Get<Image>(at + c.on);
        const Image& off = game.Get<Image>(at + c.off);
        // The first click switches off, storing 1 and showing the "off" picture; the second brings
        // back 0 and the "on" picture. Exactly one picture is enabled after either click.
        for (int expected : {1, 0}) {
            game.Click(c.button);
            EXPECT_EQ(Prefs::GetInt(c.pref), expected);
            EXPECT_EQ(on.enabled(), expected == 0);
            EXPECT_EQ(off.enabled(), expected == 1);
        }
    }
}

TEST(GamePlayScene, MusicPlaysUntilSwitchedOff) {
    GameHarness game;
    game.LoadScene("GamePlay");
    const AudioSource& music = *SoundManagerVellom::Instance()->BG_audiosource;
    EXPECT_TRUE(music.isPlaying());
    game.Find("/HUD/SettingsPanel").SetActive(true);
    game.Click("MusicButton");
    // No frame is run after the click, so the switch has to stop the music at once and not merely
    // store the pref.
    EXPECT_FALSE(music.isPlaying());
}

// A row with an event expects it followed by "GameData"; the win screen's button is expected to
// send nothing at all.
TEST(GamePlayScene, HomeButtonsLeaveForTheLevelSelectionWithTheirEvent) {
    struct Case {
        const char* panel;
        const char* button;
        const char* event;  // empty: none
    };
    const Case cases[] = {
        {"/HUD/PausePanel", "PauseHomeButton", "lvl_0_pause_home"},
        {"/HUD/LoseScreen", "LoseHomeButton", "lvl_0_fail_home"},
        {"/HUD/WinScreen", "WinHomeButton", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness game;
        game.LoadScene("GamePlay");
        game.Find(c.panel).SetActive(true);
        // Loading the scene has already sent events, so their number is noted to tell them from
        // those of the click.
        std::vector<std::string> before = game.Events();
        game.Click(c.button);
        // The load is only pending here. As no frame follows, the events of the next scene cannot
        // mix with the ones compared below.
        EXPECT_TRUE(game.engine().IsSceneLoadPending());
        std::vector<std::string> sent = game.Events();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before.size()));
        std::vector<std::string> expected;
        if (*c.event) expected = {c.event, "GameData"};
        EXPECT_EQ(sent, expected);
    }
}

TEST(GamePlayScene, ThePrivacyButtonOpensItsAddress) {
    GameHarness game;
    game.LoadScene("GamePlay");
    game.Find("/HUD/SettingsPanel").SetActive(true);
    game.Click("PrivacyButton");
    ASSERT_EQ(game.device().openedAddresses().size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so this tests the
    // prefix.
    EXPECT_EQ(game.device().openedAddresses()[0].rfind("https://", 0), 0u);
}

// Replays twice from the pause panel, with a frame after each click for the reload. If each reload
// left one more copy of a service, the counts would be 3 instead of 1.
TEST(GamePlayScene, ServicesOutliveReloadsOnceAndTheLoadingPanelGoes) {
    GameHarness game;
    game.LoadScene("GamePlay");
    for (int reload = 0; reload < 2; ++reload) {
        game.Click("PauseButton");
        game.Click("PauseReplayButton");
        game.Frames(1);
    }
    Engine& e = game.engine();
    EXPECT_EQ(e.FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<AdsIds>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<SecondNetworkAdapter>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<FirebaseManager>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<Analytics>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<UIManager>().size(), 1u);
    // Both must be there before the panel is read, so these stop the test where an EXPECT would go
    // on to a null access.
    ASSERT_TRUE(AdsManager::instance);
    ASSERT_TRUE(AdsManager::instance->LoadingPanel);
    EXPECT_FALSE(AdsManager::instance->LoadingPanel->activeSelf());
}

}  // namespace
}  // namespace ts
