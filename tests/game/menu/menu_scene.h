#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/menu/level_button.h"
#include "tests/game/support/game_harness.h"

namespace ts {

// The real "Level Selection" scene, run headless. The language panel that opens by itself
// on a first launch is taken as seen, so that it covers nothing.
class MenuScene : public ::testing::Test {
  protected:
    static constexpr int kLevels = 37;
    static constexpr const char* kGrid = "/HUD/LevelSelectionScreen/LevelScroll/Content";
    static constexpr const char* kUnlockLevelPanel = "/HUD/UnlockLvlScreen";
    static constexpr const char* kUnlockAllPanel = "/HUD/UnlockPanel";
    static constexpr const char* kBonusPanel = "/HUD/BonusPanel";

    // `levelInEverySlot` as for GameHarness: by default the grid counts every slot as built;
    // empty keeps the shipped level list, where the levels not built yet are coming soon.
    explicit MenuScene(const std::string& levelInEverySlot = GameHarness::kTestLevel)
        : game(levelInEverySlot) {}

    void LoadMenu() {
        Prefs::SetInt("FirstTimeLanguage", 1);
        game.LoadScene("Level Selection");
    }
    // Past the pop-in of the grid.
    void LoadMenuAndSettle() {
        LoadMenu();
        game.Advance(2.5);
    }

    static std::string ButtonPath(int index) {
        return std::string(kGrid) + "/Level_" + std::to_string(index + 1);
    }
    Level_Button& LevelButton(int index) { return game.Get<Level_Button>(ButtonPath(index)); }
    // Scrolls the grid until the button is in view, as a player would, then clicks it.
    void ClickLevel(int index) {
        RectTransform& content =
            game.Get<RectTransform>("/HUD/LevelSelectionScreen/LevelScroll/Content");
        const RectTransform& button = game.Get<RectTransform>(ButtonPath(index));
        const Rect view = game.Get<RectTransform>("/HUD/LevelSelectionScreen/LevelScroll").rect();
        content.anchoredPosition.y = std::max(0.0f, -button.anchoredPosition.y - view.height / 2);
        content.ApplyLayout();
        game.Frames(1);
        game.Click(ButtonPath(index));
    }

    // One letter per button, in grid order: 't' completed (tick), 'L' locked (lock), '.'
    // playable without a tick, 'C' coming soon (not built yet). A lock or a coming-soon
    // cover shown must match the button's own flag, and a button shows one of them at most.
    std::string Grid() {
        std::string grid;
        for (int i = 0; i < kLevels; ++i) {
            const Level_Button& button = LevelButton(i);
            const bool lock = button.lockImg->activeSelf();
            const bool tick = button.tickImg->activeSelf();
            const bool soon = button.comingSoonImg->activeSelf();
            EXPECT_EQ(lock, button.isLock) << ButtonPath(i);
            EXPECT_EQ(soon, button.isComingSoon) << ButtonPath(i);
            EXPECT_LE(int{lock} + int{tick} + int{soon}, 1) << ButtonPath(i);
            grid += soon ? 'C' : lock ? 'L' : tick ? 't' : '.';
        }
        return grid;
    }
    // `done` playable levels from the start, the rest locked: the grid of "Stage" `done`
    // before anything else unlocked a level.
    static std::string ByStage(int done) {
        std::string grid(static_cast<size_t>(kLevels), 'L');
        for (int i = 0; i < std::min(done, kLevels); ++i) grid[static_cast<size_t>(i)] = 't';
        if (done < kLevels) grid[static_cast<size_t>(done)] = '.';
        return grid;
    }

    bool Interactable(const std::string& button) { return game.Get<Button>(button).interactable; }
    int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    GameHarness game;
};

}  // namespace ts
