/*
 * Counts rewarded videos in the prefs and turns the third into a timed unlock flag. A button press
 * asks the ads manager for a video, _Reward records it, and UpdateMyData brings the panel and the
 * level buttons in line with the prefs. Progress lives in the prefs and not in this object, so
 * OnCreated restores the display with the same UpdateMyData call.
 */
#include "game/menu/unlock_all_24_hours.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/menu/level_button.h"
#include "game/menu/level_selection.h"
#include "game/menu/reward_clock.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

constexpr const char* kFlag = "ADFree24";
constexpr const char* kVideos = "WatchVideosThree";
constexpr int kVideosNeeded = 3;
constexpr int kUnlocked = 100;

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void UnlockAll_24_Hours::OnCreated() {
    UpdateMyData();
}

void UnlockAll_24_Hours::UpdateMyData() {
    // The raw flag is read first because the timed read would restamp and save a flag that is
    // already 0 once its stamp is a day old.
    if (Prefs::GetInt(kFlag, 0) == 0) {
        ShowVideoCount();
        SetInteractable(button, true);
        return;
    }
    // The flag is set, so its age now decides; this call resets an expired one to 0.
    if (GetValue(kFlag) == 0) {
        ShowVideoCount();
        return;
    }
    SetInteractable(button, false);
    // Runs after the flag is known to be valid, so that buttons checking their status now find the
    // unlock in the prefs. Empty slots are skipped.
    for (const Ref<Level_Button>& level : LevelSelection::Instance()->allLevelBtns)
        if (level) level->CheckStatus();
    if (UnlockPanel) UnlockPanel->SetActive(false);
}

void UnlockAll_24_Hours::ShowVideoCount() {
    if (watchVideotext)
        watchVideotext->text =
            std::to_string(Prefs::GetInt(kVideos, 0)) + "/" + std::to_string(kVideosNeeded);
}

void UnlockAll_24_Hours::Remove24HourAdsButtonPressed() {
    // With the count already at three, or no ads manager present, the press does nothing.
    if (Prefs::GetInt(kVideos, 0) >= kVideosNeeded || !AdsManager::instance) return;
    AdsManager::instance->ShowRewardedAd(
        AdsManager::RewardedOn(*this, &UnlockAll_24_Hours::_Reward));
}

void UnlockAll_24_Hours::_Reward() {
    const int watched = Prefs::GetInt(kVideos, 0) + 1;
    Prefs::SetInt(kVideos, watched);
    // For example, a stored 1 becomes 2 and is just saved, while a stored 2 becomes 3 and starts
    // the unlock, which also sets the count back to 0.
    if (watched >= kVideosNeeded) {
        SaveValue(kFlag, kUnlocked);
        GA_Aanalytics::GA_CustomDesingEvent("unlock_all_24h");
    } else {
        // Each video watched is kept, so the count survives the game being closed.
        Prefs::Save();
    }
    UpdateMyData();
}

void UnlockAll_24_Hours::SaveValue(std::string key, int value) {
    // Set before SaveTimedFlag, whose save then stores the cleared count, the flag and the stamp
    // together.
    Prefs::SetInt(kVideos, 0);
    RewardClock::SaveTimedFlag(key, value);
}

int UnlockAll_24_Hours::GetValue(std::string key) {
    return RewardClock::ReadTimedFlag(key);
}

void UnlockAll_24_Hours::Describe(Describer<UnlockAll_24_Hours>& d) {
    d.Field("UnlockPanel", &UnlockAll_24_Hours::UnlockPanel)
        .Field("watchVideotext", &UnlockAll_24_Hours::watchVideotext)
        .Field("button", &UnlockAll_24_Hours::button)
        .Method("UpdateMyData", &UnlockAll_24_Hours::UpdateMyData)
        .Method("Remove24HourAdsButtonPressed", &UnlockAll_24_Hours::Remove24HourAdsButtonPressed)
        .Method("_Reward", &UnlockAll_24_Hours::_Reward);
}

}  // namespace ts
