/*
 * Plays the menu's two daily rewards through its real buttons: three rewarded videos unlock every
 * level for a day, and one video pays three hints once a day. The tests open a panel, choose how
 * the next ad ends, click, and then compare the level grid, labels, prefs and analytics events.
 * Moving the headless clock and loading the menu again stands for a later visit. The two rewards
 * notice their end at different moments: the unlock when the menu loads, the hint bonus when its
 * panel opens.
 */
#include <gtest/gtest.h>

#include <climits>

#include <chrono>
#include <string>

#include "engine/app/application.h"
#include "game/core/hint_wallet.h"
#include "game/menu/reward_clock.h"
#include "menu_scene.h"
#include "platform/headless/headless_device.h"

namespace ts {
namespace {

using namespace std::chrono_literals;

const std::string kWatchButton = "/HUD/UnlockPanel/Card/WatchButton";
const std::string kVideoCount = "/HUD/UnlockPanel/Card/WatchVideoText";
const std::string kClaimButton = "/HUD/BonusPanel/Card/ClaimButton";
const std::string kWalletCount = "/HUD/BonusPanel/Card/Wallet/Count";
const std::string kBonusOn = "/HUD/LevelSelectionScreen/TopBar/BonusBtnOn";
const std::string kBonusOff = "/HUD/LevelSelectionScreen/TopBar/BonusBtnOff";
const std::string kBonusClose = "/HUD/BonusPanel/Card/CloseButton";

// One dot for each slot, so the length has to equal MenuScene::kLevels, as Grid() gives one letter
// per button.
const std::string kAllPlayable(37, '.');

class UnlockAll : public MenuScene {
  protected:
    // The menu must be loaded first. A failed assertion here leaves only this helper, and the
    // calling test goes on.
    void OpenPanel() {
        game.Click("/HUD/LevelSelectionScreen/BottomBar/UnlockAllButton");
        ASSERT_TRUE(game.IsActive(kUnlockAllPanel));
    }
    // Needs the panel open. The outcome is set before the click because the click is what starts
    // the ad; the frame after it lets the result reach the menu.
    void WatchVideo(AdOutcome outcome = AdOutcome::Reward) {
        game.session().SetNextAdOutcome(outcome);
        game.Click(kWatchButton);
        game.Frames(1);
    }
    // Leaves the menu loaded with the unlock just granted. It needs a count of 0/3 to start from,
    // since three videos are watched whatever the label says.
    void UnlockEveryLevel() {
        LoadMenuAndSettle();
        OpenPanel();
        for (int i = 0; i < 3; ++i) WatchVideo();
        ASSERT_EQ(Prefs::GetInt("ADFree24"), 100);
    }
};

// The first two videos only move the count; the grid and the events stay as they were. The third
// grants the unlock, closes the panel, puts the stored count back to 0 and sends the event once.
TEST_F(UnlockAll, ThreeVideosMakeEveryLevelPlayable) {
    LoadMenuAndSettle();
    OpenPanel();
    EXPECT_EQ(game.TextOf(kVideoCount), "0/3");
    WatchVideo();
    EXPECT_EQ(game.TextOf(kVideoCount), "1/3");
    WatchVideo();
    EXPECT_EQ(game.TextOf(kVideoCount), "2/3");
    EXPECT_EQ(Grid(), ByStage(0));
    EXPECT_EQ(Count(game.Events(), "unlock_all_24h"), 0);

    WatchVideo();
    EXPECT_FALSE(game.IsActive(kUnlockAllPanel));
    EXPECT_EQ(Grid(), kAllPlayable);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("WatchVideosThree", -1), 0);
    EXPECT_EQ(Prefs::GetInt("ADFree24"), 100);
    EXPECT_EQ(Prefs::GetString("ADFree24_Time"), RewardClock::FormatStamp(Application::Now()));
    EXPECT_EQ(Count(game.Events(), "unlock_all_24h"), 1);
    // While the unlock runs, it cannot be earned a second time.
    EXPECT_FALSE(Interactable(kWatchButton));

    // A locked level above the stage now plays.
    ClickLevel(12);
    // The click asks for the scene and the frame lets it load. Index 12 is the button Level_13,
    // and the index is what "Level" stores.
    game.Frames(1);
    EXPECT_EQ(game.engine().activeScene().name, "GamePlay");
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
}

// Loading the menu again builds its labels anew, so the "1/3" can only come from the stored count.
TEST_F(UnlockAll, TheCountOfVideosWatchedIsKeptAcrossVisits) {
    LoadMenuAndSettle();
    OpenPanel();
    WatchVideo();
    LoadMenuAndSettle();
    EXPECT_EQ(game.TextOf(kVideoCount), "1/3");
    EXPECT_TRUE(Interactable(kWatchButton));
}

// Starting from one video watched shows both possible mistakes: a count that goes up and a count
// that is reset.
TEST_F(UnlockAll, AVideoNotWatchedToItsEndChangesNothing) {
    LoadMenuAndSettle();
    OpenPanel();
    WatchVideo();
    for (AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail}) {
        WatchVideo(outcome);
        EXPECT_EQ(game.TextOf(kVideoCount), "1/3");
        EXPECT_EQ(Prefs::GetInt("WatchVideosThree"), 1);
        EXPECT_TRUE(game.IsActive(kUnlockAllPanel));
        EXPECT_EQ(Grid(), ByStage(0));
    }
}

TEST_F(UnlockAll, LastsADayAndIsResetTheNextTimeTheMenuOpens) {
    struct Case {
        WallClock::duration later;
        bool stillUnlocked;
    };
    for (const Case c : {Case{23h, true}, Case{25h, false}}) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::hours>(c.later).count());
        // The first case ends with the unlock still running and the watch button off, so the
        // second could not earn it without a cleared store. LoadMenu sets the language pref again
        // afterwards.
        Prefs::DeleteAll();
        UnlockEveryLevel();
        game.device().AdvanceClock(c.later);
        // The grid's pop-in is not waited for, so the time read next is as close as possible to
        // the one the menu stamped.
        LoadMenu();
        // An unlock that ran out is stamped with the moment the menu found it so.
        const std::string found = RewardClock::FormatStamp(Application::Now());
        EXPECT_EQ(Grid(), c.stillUnlocked ? kAllPlayable : ByStage(0));
        EXPECT_EQ(Prefs::GetInt("ADFree24"), c.stillUnlocked ? 100 : 0);
        EXPECT_FALSE(game.IsActive(kUnlockAllPanel));
        EXPECT_EQ(Interactable(kWatchButton), !c.stillUnlocked);
        if (!c.stillUnlocked) {
            EXPECT_EQ(game.TextOf(kVideoCount), "0/3");
            EXPECT_EQ(Prefs::GetString("ADFree24_Time"), found);
        }
    }
}

// An unlock that ran out while the player was away: three more videos start a new day.
TEST_F(UnlockAll, CanBeEarnedAgainOnceItRanOut) {
    UnlockEveryLevel();
    game.device().AdvanceClock(25h);
    LoadMenuAndSettle();
    OpenPanel();
    for (int i = 0; i < 3; ++i) WatchVideo();
    EXPECT_EQ(Grid(), kAllPlayable);
    // The events of both visits are counted together: one for the first unlock, one for the
    // second.
    EXPECT_EQ(Count(game.Events(), "unlock_all_24h"), 2);
}

class HintBonus : public MenuScene {
  protected:
    // The top bar shows either its "on" or its "off" button, so the caller names the one it
    // expects to be there.
    void OpenPanel(const std::string& from) {
        game.Click(from);
        ASSERT_TRUE(game.IsActive(kBonusPanel));
    }
    void ClosePanel() {
        game.Click(kBonusClose);
        ASSERT_FALSE(game.IsActive(kBonusPanel));
    }
    // Sets no ad outcome, so the video pays unless the test chose otherwise. It may also be called
    // when the button is off, to show that the press does nothing.
    void Claim() {
        game.Click(kClaimButton);
        game.Frames(1);
    }
};

// Opening and closing the panel three times leaves the wallet at 2, so only the claim pays: 2 + 3
// = 5. The spent state is then checked in the open panel, in the top bar and after a new visit.
TEST_F(HintBonus, GivesThreeHintsOnceADayHoweverOftenItsPanelOpens) {
    Prefs::SetInt("Hints", 2);
    LoadMenuAndSettle();
    EXPECT_TRUE(game.IsActive(kBonusOn));
    EXPECT_FALSE(game.IsActive(kBonusOff));
    for (int i = 0; i < 3; ++i) {
        OpenPanel(kBonusOn);
        EXPECT_EQ(game.TextOf(kWalletCount), "x2");
        EXPECT_TRUE(Interactable(kClaimButton));
        ClosePanel();
    }
    OpenPanel(kBonusOn);
    Claim();
    EXPECT_EQ(Prefs::GetInt("Hints"), 5);
    EXPECT_EQ(game.TextOf(kWalletCount), "x5");
    EXPECT_EQ(Count(game.Events(), "hint_bonus_rew"), 1);
    EXPECT_EQ(Count(game.Events(), "ad_impression"), 1) << "one video for one claim";
    EXPECT_EQ(Count(game.ClipsStarted(), "Bonus"), 1);
    EXPECT_FALSE(Interactable(kClaimButton));
    EXPECT_EQ(Prefs::GetInt("is24HoursStarted"), 100);
    EXPECT_FALSE(game.IsActive(kBonusOn));
    EXPECT_TRUE(game.IsActive(kBonusOff)) << "the menu's bonus button shows its spent look";

    // Spent: a press on the claim button does nothing, now or on a later visit.
    Claim();
    ClosePanel();
    LoadMenuAndSettle();
    EXPECT_TRUE(game.IsActive(kBonusOff));
    OpenPanel(kBonusOff);
    EXPECT_FALSE(Interactable(kClaimButton));
    EXPECT_EQ(Prefs::GetInt("Hints"), 5);
}

// A wallet at the largest int once turned negative on a claim; one below zero showed so.
TEST_F(HintBonus, AStoredWalletOutOfRangeIsReadWithinItAndAClaimSaturates) {
    // The stored value is first brought into 0 to kMostHints and the claim adds to that: -5 is
    // shown as 0 and becomes 3, not -2, while kMostHints - 1 gains only 1.
    struct Case {
        int stored, shown, afterClaim;
    };
    const Case cases[] = {
        {INT_MAX, kMostHints, kMostHints},
        {kMostHints - 1, kMostHints - 1, kMostHints},
        {-5, 0, 3},
        {INT_MIN, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Also clears the claim of the row before, which would otherwise leave the bonus spent for
        // the day.
        Prefs::DeleteAll();
        Prefs::SetInt("Hints", c.stored);
        LoadMenuAndSettle();
        OpenPanel(kBonusOn);
        EXPECT_EQ(game.TextOf(kWalletCount), "x" + std::to_string(c.shown));
        Claim();
        EXPECT_EQ(Prefs::GetInt("Hints"), c.afterClaim);
        EXPECT_EQ(game.TextOf(kWalletCount), "x" + std::to_string(c.afterClaim));
    }
}

// After the day the top bar still has its spent look, because the stored flag is still 100.
// Opening the panel sets it to 0, and the top bar follows once the panel is closed. The second
// claim brings the hints from 3 to 6.
TEST_F(HintBonus, IsThereAgainADayAfterItWasClaimed) {
    LoadMenuAndSettle();
    OpenPanel(kBonusOn);
    Claim();
    ClosePanel();

    game.device().AdvanceClock(24h);
    LoadMenuAndSettle();
    // The menu reads the stored flag; the panel's opening runs the expiry test.
    EXPECT_TRUE(game.IsActive(kBonusOff));
    OpenPanel(kBonusOff);
    EXPECT_TRUE(Interactable(kClaimButton));
    EXPECT_EQ(Prefs::GetInt("is24HoursStarted"), 0);
    ClosePanel();
    EXPECT_TRUE(game.IsActive(kBonusOn));

    OpenPanel(kBonusOn);
    Claim();
    EXPECT_EQ(Prefs::GetInt("Hints"), 6);
    EXPECT_EQ(Count(game.Events(), "hint_bonus_rew"), 2);
}

// The panel stays open between the two outcomes, so the second round also shows that the failed
// claim before it did not use up the bonus.
TEST_F(HintBonus, AVideoNotWatchedToItsEndGivesNothing) {
    LoadMenuAndSettle();
    OpenPanel(kBonusOn);
    for (AdOutcome outcome : {AdOutcome::Close, AdOutcome::Fail}) {
        game.session().SetNextAdOutcome(outcome);
        Claim();
        EXPECT_EQ(Prefs::GetInt("Hints"), 0);
        EXPECT_EQ(Prefs::GetInt("is24HoursStarted"), 0);
        EXPECT_TRUE(Interactable(kClaimButton));
        EXPECT_TRUE(game.IsActive(kBonusOn));
    }
    EXPECT_EQ(Count(game.Events(), "hint_bonus_rew"), 0);
}

}  // namespace
}  // namespace ts
