#include "game/levels/level04/level_4.h"

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "game/hud/ui_manager.h"

namespace ts {

void Level_4::OnFirstFrame() {
    BeginLevel(totalSteps, maxTotalSteps);
    StartSequence(Blink());
}

// Never stops on its own: the overlays go on blinking behind the result screens.
Sequence Level_4::Blink() {
    co_await Wait(kFirstBlinkDelay);
    for (;;) {
        ShowEyes(false);
        co_await Wait(kEyesOpenSeconds);
        ShowEyes(true);
        co_await Wait(kEyesClosedSeconds);
    }
}

void Level_4::ShowEyes(bool shown) {
    for (const Ref<SceneObject>& eyes : allEyes)
        if (eyes) eyes->SetActive(shown);
}

void Level_4::CheckWinCondition() {
    if (isWin || isDeath) return;
    if (totalSteps != maxTotalSteps) return;
    isWin = true;
    if (_Timer) _Timer->isLevelFinished = true;
    StartSequence(onWin());
}

Sequence Level_4::onWin() {
    Log::Info("Level_Complete");
    co_await Wait(kWinScreenDelay);
    UIManager::Instance()->ShowLevelWinScreen(1);
}

void Level_4::OnFail() {
    isDeath = true;
    UIManager::Instance()->ShowLevelLoseScreen(0);
}

void Level_4::Sparkle(Vec3 at) {
    if (!starFX) return;
    starFX->transform().SetPosition(at);
    starFX->Play();
}

void Level_4::Describe(Describer<Level_4>& d) {
    LevelScript::Describe(d);
    d.Field("allEyes", &Level_4::allEyes)
        .Field("starFX", &Level_4::starFX)
        .Method("OnFail", &Level_4::OnFail);
}

}  // namespace ts
