/*
 * Drives the level selection screen. On the first frame it connects the unlock button, shows the
 * bonus state and starts ShowGrid, a timed sequence that labels the buttons and then brings them
 * in. A locked button opens the unlock panel and is remembered in currentBtn, so that the video's
 * callback knows which one to unlock. The buttons also come here to ask whether a level exists and
 * to show the coming-soon notice.
 */
#include "game/menu/level_selection.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/ads_manager.h"
#include "game/core/object_groups.h"
#include "game/core/progress.h"
#include "game/menu/level_button.h"

namespace ts {

namespace {

// The first button starts to grow 0.1 + 0.61 = 0.71 seconds into the sequence.
constexpr double kTextDelay = 0.1;
constexpr double kPopInDelay = 0.61;
// The first buttons pop in one by one, the rest of the grid (off screen at the start)
// appears at once after them.
constexpr size_t kPoppedButtons = 8;
constexpr float kPopDuration = 0.2f;
constexpr double kPopGap = 0.15;
constexpr double kNoticeSeconds = 3.0;
constexpr float kNoticePopScale = 0.8f;
constexpr float kNoticePopDuration = 0.2f;

}  // namespace

void LevelSelection::OnFirstFrame() {
    Engine::Current().targetFrameRate = 60;
    SetActive(level_Selection_Screen, true);
    if (onUnlockPressed)
        onUnlockPressed->onClick.AddListener([self = Ref<LevelSelection>(this)] {
            if (self) self->OnUnlockLevelPressed();
        });
    if (AdsManager::instance) SetActive(AdsManager::instance->LoadingPanel, false);
    BonusStatus();
    if (!StoredLevelHasTemplate(levelsNames)) ShowComingSoon();
    StartSequence(ShowGrid());
}

Sequence LevelSelection::ShowGrid() {
    co_await Wait(kTextDelay);
    for (const Ref<Level_Button>& button : allLevelBtns)
        if (button) button->CheckLevelText();
    co_await Wait(kPopInDelay);
    // With 5 buttons all 5 pop in and the last loop has nothing to do; with 20, indices 8 to 19
    // appear together.
    const size_t popped = std::min(kPoppedButtons, allLevelBtns.size());
    for (size_t i = 0; i < popped; ++i) {
        if (allLevelBtns[i]) Tweens::Scale(allLevelBtns[i]->transform(), 1.0f, kPopDuration);
        // Waited for an empty entry too, so the rhythm stays the same.
        co_await Wait(kPopGap);
    }
    for (size_t i = popped; i < allLevelBtns.size(); ++i)
        if (allLevelBtns[i]) allLevelBtns[i]->transform().SetLocalScale(Vec3::One());
}

void LevelSelection::OpenUnlockPanel(Level_Button* level_Button) {
    if (!level_Button) return;
    // All info objects go off first, so that the one of an earlier level does not stay beside the
    // new one.
    for (const Ref<SceneObject>& info : allLevelsInfo) SetActive(info, false);
    currentBtn = level_Button;
    if (icon && level_Button->icon) icon->sprite = level_Button->icon->sprite;
    if (levelNumberText && level_Button->levelNumberText)
        levelNumberText->text = level_Button->levelNumberText->text;
    const int level = level_Button->levelNumber;
    // A level without an entry here still opens the panel, with no info shown.
    if (level >= 0 && level < static_cast<int>(allLevelsInfo.size()))
        SetActive(allLevelsInfo[static_cast<size_t>(level)], true);
    SetActive(UnlockLvlScreen, true);
}

void LevelSelection::OnUnlockLevelPressed() {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAd(
            AdsManager::RewardedOn(*this, &LevelSelection::_OnUnlockLevelPressed));
}

void LevelSelection::_OnUnlockLevelPressed() {
    // UnlockMe also refreshes the button, so its lock is gone when the panel closes.
    if (currentBtn) currentBtn->UnlockMe();
    SetActive(UnlockLvlScreen, false);
}

void LevelSelection::BonusStatus() {
    // Any value but 0 counts as spent, as does the 100 that BonusManager stores.
    const bool spent = Prefs::GetInt("is24HoursStarted", 0) != 0;
    SetActive(BonusBtnOff, spent);
    SetActive(BonusBtnOn, !spent);
}

bool LevelSelection::HasLevel(int levelNumber) const {
    return HasLevelTemplate(levelsNames, levelNumber);
}

void LevelSelection::ShowComingSoon() {
    if (!comingSoonNotice) return;
    comingSoonNotice->SetActive(true);
    Transform& notice = comingSoonNotice->transform();
    // A repeated call starts afresh: an older growth is stopped before the scale is set back to
    // 0.8.
    Tweens::Kill(notice);
    notice.SetLocalScale(Vec3::One() * kNoticePopScale);
    Tweens::Scale(notice, 1.0f, kNoticePopDuration);
    // Drops the pending hide, so with a second call 2 seconds after the first the notice goes at 5
    // seconds, not at 3.
    CancelInvoke("HideComingSoon");
    Invoke("HideComingSoon", kNoticeSeconds);
}

void LevelSelection::HideComingSoon() {
    SetActive(comingSoonNotice, false);
}

void LevelSelection::Describe(Describer<LevelSelection>& d) {
    d.Field("levelsNames", &LevelSelection::levelsNames)
        .Field("allLevelBtns", &LevelSelection::allLevelBtns)
        .Field("level_Selection_Screen", &LevelSelection::level_Selection_Screen)
        .Field("icon", &LevelSelection::icon)
        .Field("levelNumberText", &LevelSelection::levelNumberText)
        .Field("UnlockLvlScreen", &LevelSelection::UnlockLvlScreen)
        .Field("onUnlockPressed", &LevelSelection::onUnlockPressed)
        .Field("allLevelsInfo", &LevelSelection::allLevelsInfo)
        .Field("BonusBtnOff", &LevelSelection::BonusBtnOff)
        .Field("BonusBtnOn", &LevelSelection::BonusBtnOn)
        .Field("comingSoonNotice", &LevelSelection::comingSoonNotice)
        .Method("OnUnlockLevelPressed", &LevelSelection::OnUnlockLevelPressed)
        .Method("_OnUnlockLevelPressed", &LevelSelection::_OnUnlockLevelPressed)
        .Method("BonusStatus", &LevelSelection::BonusStatus)
        .Method("ShowComingSoon", &LevelSelection::ShowComingSoon)
        .Method("HideComingSoon", &LevelSelection::HideComingSoon);
}

}  // namespace ts
