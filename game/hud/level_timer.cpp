/*
 * Runs the level's clock in two phases that share the dial and the label. StartTimer takes the HUD
 * elements from UIManager, animates a count-up and settles timerTime; CheckTimer then counts it
 * down and opens the revive panel at zero. Revive refills timerTime and starts CheckTimer again,
 * while GiveUP hands over to the level's event.
 */
#include "game/hud/level_timer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/describe.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/level_events.h"
#include "game/hud/number_format.h"
#include "game/hud/ui_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

constexpr double kCountUpDelay = 0.75;
// The count-up fills the dial three steps a frame.
constexpr int kCountUpStepsPerWait = 3;
constexpr double kCountUpWait = 0.0005;

// The level length from the remote configuration; 0 or less leaves the level on its own.
int RemoteLength() {
    std::int64_t length = FirebaseManager::levelTimer;
    // Clamped before narrowing, so a configured value beyond the int range becomes INT_MAX or
    // INT_MIN instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(length, INT_MIN, INT_MAX));
}

}  // namespace

std::string Level_Timer::ConvertSecondsToMinutesAndSeconds(int totalSeconds) {
    return MinutesAndSeconds(totalSeconds);
}

void Level_Timer::OnFirstFrame() {
    StartSequence(StartTimer());
}

void Level_Timer::OnUpdate() {
    // During the count-up start is false and StartTimer writes the label itself; without this test
    // each frame would overwrite it with the full time.
    if (start) ShowTime(timerTime);
}

void Level_Timer::ShowFill(float amount) {
    if (fillBar) fillBar->fillAmount = amount;
}

void Level_Timer::ShowTime(int seconds) {
    if (timerText) timerText->text = ConvertSecondsToMinutesAndSeconds(seconds);
}

Sequence Level_Timer::StartTimer() {
    UIManager& ui = *UIManager::Instance();
    timerObjUI = ui.timerObjUI;
    fillBar = ui.timerfillBar;
    timerText = ui.timerText;
    t = timerTime;
    // A level without a timer ends here: start stays false and no countdown begins, so no revive
    // is offered.
    if (!useTimerInThisLevel) co_return;
    if (timerObjUI) timerObjUI->SetActive(true);
    ShowFill(0);
    ShowTime(0);
    co_await Wait(kCountUpDelay);
    int remote = RemoteLength();
    if (remote > 0) t = remote;
    // Stops one short of t, as the countdown's first fill completes the dial. For t = 120 it
    // climbs from 1/120 to 119/120 and waits after steps 3, 6, 9 and so on.
    for (int i = 1; i < t; ++i) {
        ShowFill(static_cast<float>(i) / static_cast<float>(t));
        ShowTime(i);
        if (i % kCountUpStepsPerWait == 0) co_await Wait(kCountUpWait);
    }
    start = true;
    // The extra time counts only with a remote length: remote 90 and extra 30 give 120 seconds.
    // Otherwise timerTime keeps the level's own value.
    if (remote > 0) timerTime = extraAddedTime + remote;
    StartCountdown();
}

void Level_Timer::StartCountdown() {
    StopSequence(countdown_);
    countdown_ = StartSequence(CheckTimer());
}

Sequence Level_Timer::CheckTimer() {
    // Taken anew for each countdown, so a revive starts with a full dial, 60 of 60, whatever the
    // level's length was.
    maxTime = timerTime;
    auto fill = [this] {
        ShowFill(maxTime > 0 ? static_cast<float>(timerTime) / static_cast<float>(maxTime) : 0);
    };
    fill();
    while (timerTime > 0) {
        co_await Wait(1);
        // A second spent under a blocking panel passes without being taken off.
        if (UIManager::Instance()->DetectInput()) timerTime -= 1;
        if (timerTime == kWarningSeconds) {
            SoundManagerVellom& sound = *SoundManagerVellom::Instance();
            sound.PlayClip(sound.countDown, true, 1);
        }
        fill();
    }
    // Finishing the level only suppresses the revive offer here; it does not stop the loop above.
    if (isLevelFinished) co_return;
    UIManager::Instance()->ShowRevivePanel(this);
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_out_of_time"));
    SoundManagerVellom& sound = *SoundManagerVellom::Instance();
    sound.PlayClip(sound.timerPopUpClip, true, 1);
}

void Level_Timer::Revive() {
    // Set before the restart, because CheckTimer reads timerTime for both its maximum and its
    // loop.
    timerTime = kReviveSeconds;
    StartCountdown();
}

void Level_Timer::GiveUP() {
    if (!onGiveUP.empty()) onGiveUP.Invoke();
}

void Level_Timer::Describe(Describer<Level_Timer>& d) {
    d.Field("useTimerInThisLevel", &Level_Timer::useTimerInThisLevel)
        .Field("timerTime", &Level_Timer::timerTime)
        .Field("onGiveUP", &Level_Timer::onGiveUP)
        .Field("extraAddedTime", &Level_Timer::extraAddedTime)
        .Method("Revive", &Level_Timer::Revive)
        .Method("GiveUP", &Level_Timer::GiveUP);
}

}  // namespace ts
