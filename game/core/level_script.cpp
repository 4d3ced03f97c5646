#include "game/core/level_script.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "game/core/game_manager.h"
#include "game/core/press_layers.h"
#include "game/hud/ui_manager.h"

namespace ts {

void LevelScript::OnFirstFrame() {
    BeginLevel(totalSteps, maxTotalSteps);
}

void LevelScript::OnUpdate() {
    TapEffect();
}

void LevelScript::BeginLevel(int current, int total) {
    clickFx = GameManager::Instance()->clickFx;
    UIManager::Instance()->ShowBarWithSteps(current, total);
}

void LevelScript::TapEffect() {
    // Asked every frame, so that the look under the pointer is being taken before the
    // first press comes.
    const PressLayers& presses = Engine::Current().System<PressLayers>();
    if (isWin || isDeath || !Input::GetMouseButtonDown(0)) return;
    if (!UIManager::Instance()->DetectInput()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vec3 point = camera->ScreenToWorldPoint(Input::mousePosition());
    // A level object that took the press may have switched its collider off by now.
    if (presses.PressHit(objectsLayer)) return;
    if (Physics2D::Raycast(point.xy(), {0, 0}, INFINITY, objectsLayer)) return;
    if (!clickFx) return;
    clickFx->transform().SetPosition({point.x, point.y, 0});
    clickFx->Play();
}

void LevelScript::StepCompleted() {
    if (totalSteps >= maxTotalSteps) return;
    totalSteps += 1;
    UIManager::Instance()->UpdateBar(totalSteps, maxTotalSteps);
    CheckWinCondition();
}

void LevelScript::CheckWinCondition() {
    if (isWin || isDeath) return;
    if (totalSteps != maxTotalSteps) return;
    isWin = true;
    StartSequence(onWin());
}

Sequence LevelScript::onWin() {
    MarkWinStarted();
    UIManager::Instance()->ShowLevelWinScreen(1);
    co_return;
}

Sequence LevelScript::onDeath(float wait) {
    MarkDeathStarted();
    co_await Wait(wait);
    co_await Wait(2);
    UIManager::Instance()->ShowLevelLoseScreen(0);
}

void LevelScript::StartDeath(float wait) {
    isDeath = true;
    StartSequence(onDeath(wait));
}

void LevelScript::OnFail(float) {
    StartDeath(0);
}

void LevelScript::MarkWinStarted() {
    if (_Timer) _Timer->isLevelFinished = true;
    Log::Info("Level_Complete");
}

void LevelScript::MarkDeathStarted() {
    if (_Timer) _Timer->isLevelFinished = true;
    Log::Info("Level_Fail");
}

}  // namespace ts
