/*
 * Runs the hint bonus from click to reward. A click only asks for a rewarded video; the hints, the
 * spent flag and the sound come in the callback _OnClickClaimButton. The flag in the preferences
 * decides whether the button can be pressed, and the wallet text is redrawn after each addition
 * made here.
 */
#include "game/menu/bonus_manager.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/hint_wallet.h"
#include "game/menu/level_selection.h"
#include "game/menu/reward_clock.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

// LevelSelection::BonusStatus reads the same key by its own literal, so the two must stay equal.
constexpr const char* kFlag = "is24HoursStarted";
constexpr int kSpent = 100;
constexpr int kBonusHints = 3;

}  // namespace

void BonusManager::OnActivated() {
    if (ClaimHintsBtn) ClaimHintsBtn->interactable = false;
    ChangeHintsTexts();
    // The panel can be activated many times; a second listener would ask for two videos per click.
    if (!clickAttached && ClaimHintsBtn) {
        ClaimHintsBtn->onClick.AddListener([self = Ref<BonusManager>(this)] {
            if (self) self->OnClickClaimButton();
        });
        clickAttached = true;
    }
    CheckButtonStatus();
}

void BonusManager::CheckButtonStatus() {
    if (!ClaimHintsBtn) return;
    // An unset flag enables the button at once; a set one goes through the expiry test, and the
    // button stays off until that gives 0.
    ClaimHintsBtn->interactable = Prefs::GetInt(kFlag, 0) == 0 || GetValue(kFlag) == 0;
}

void BonusManager::ChangeHintsTexts() {
    const std::string wallet = "x" + std::to_string(HintWallet());
    for (const Ref<Text>& label : allHintsText)
        if (label) label->text = wallet;
}

void BonusManager::AddHints(int addedHintsNumber) {
    AddToHintWallet(addedHintsNumber);
    ChangeHintsTexts();
}

void BonusManager::OnClickClaimButton() {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAd(
            AdsManager::RewardedOn(*this, &BonusManager::_OnClickClaimButton));
}

void BonusManager::_OnClickClaimButton() {
    GA_Aanalytics::GA_CustomDesingEvent("hint_bonus_rew");
    // Saved first, because CheckButtonStatus and BonusStatus below read this flag to show the
    // bonus as spent.
    SaveValue(kFlag, kSpent);
    CheckButtonStatus();
    AddHints(kBonusHints);
    SoundManagerVellom& sound = *SoundManagerVellom::Instance();
    if (sound.bonusClaim) sound.PlayClip(sound.bonusClaim, true, 1);
    LevelSelection::Instance()->BonusStatus();
}

void BonusManager::SaveValue(std::string key, int value) {
    RewardClock::SaveTimedFlag(key, value);
}

int BonusManager::GetValue(std::string key) {
    return RewardClock::ReadTimedFlag(key);
}

void BonusManager::Describe(Describer<BonusManager>& d) {
    d.Field("allHintsText", &BonusManager::allHintsText)
        .Field("ClaimHintsBtn", &BonusManager::ClaimHintsBtn)
        .Method("OnClickClaimButton", &BonusManager::OnClickClaimButton)
        .Method("_OnClickClaimButton", &BonusManager::_OnClickClaimButton)
        .Method("CheckButtonStatus", &BonusManager::CheckButtonStatus)
        .Method("ChangeHintsTexts", &BonusManager::ChangeHintsTexts)
        .Method("AddHints", &BonusManager::AddHints);
}

}  // namespace ts
