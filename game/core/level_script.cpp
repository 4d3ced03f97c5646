/*
 * Runs a level from its first frame to its win or lose screen. Each frame ticks the idle help and
 * the tap effect while the level is playing; steps reported by scene events or companions raise
 * the counter, refresh the bar and test for the win. isWin, isDeath and failStarted_ gate the
 * endings, and the closing scenes run as sequences that finish by calling the HUD.
 */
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

// The counters are read through pointers, by default to this object's own fields. A level that
// passes others to CountStepsWith must keep them alive as long as itself.
LevelScript::LevelScript() : stepsDone_(&totalSteps), stepsNeeded_(&maxTotalSteps) {}

void LevelScript::CountStepsWith(int& done, const int& needed) {
    stepsDone_ = &done;
    stepsNeeded_ = &needed;
}

void LevelScript::OnFirstFrame() {
    BeginLevel();
}

void LevelScript::OnUpdate() {
    if (!IsPlaying()) return;
    TickIdleHelp();
    TapEffect();
}

void LevelScript::BeginLevel() {
    clickFx = GameManager::Instance()->clickFx;
    UIManager::Instance()->ShowBarWithSteps(StepsDone(), StepsNeeded());
}

void LevelScript::TapEffect() {
    // Asked every frame, so that the look under the pointer is being taken before the
    // first press comes.
    const PressLayers& presses = Engine::Current().System<PressLayers>();
    if (!IsPlaying() || !Input::GetMouseButtonDown(0)) return;
    if (!InputAllowed()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vec3 point = camera->ScreenToWorldPoint(Input::mousePosition());
    // A level object that took the press may have switched its collider off by now.
    if (presses.PressHit(objectsLayer)) return;
    // A ray of zero direction tests just the press point, for colliders that are still enabled.
    if (Physics2D::Raycast(point.xy(), {0, 0}, INFINITY, objectsLayer)) return;
    if (!clickFx) return;
    clickFx->transform().SetPosition({point.x, point.y, 0});
    clickFx->Play();
}

void LevelScript::StepCompleted() {
    // At 10 of 10 a further call does nothing at all, so a repeated scene event neither redraws
    // the bar nor tests the win again. Death is not tested here: a step after it still counts and
    // shows, and CheckWinCondition then stops.
    if (StepsDone() >= StepsNeeded()) return;
    CountStep();
    OnStepCounted();
    ShowProgress();
    CheckWinCondition();
}

void LevelScript::CountStep() {
    if (*stepsDone_ < *stepsNeeded_) *stepsDone_ += 1;
}

void LevelScript::ShowProgress() {
    UIManager::Instance()->UpdateBar(StepsDone(), StepsNeeded());
}

void LevelScript::CheckWinCondition() {
    if (!IsPlaying()) return;
    if (StepsDone() != StepsNeeded()) {
        OnGoalNotReached();
        return;
    }
    StartWin();
}

void LevelScript::StartWin() {
    // Set before BeforeWin, so a win test made from that hook finds the level no longer playing
    // and cannot start a second win.
    isWin = true;
    BeforeWin();
    if (_Timer) _Timer->isLevelFinished = true;
    if (logsWin) Log::Info("Level_Complete");
    StartSequence(onWin());
}

Sequence LevelScript::onWin() {
    ShowWin(1);
    co_return;
}

Sequence LevelScript::onDeath(float wait) {
    co_await Wait(wait);
    // Adds to the wait above: onDeath(1) shows the lose screen after about 3 s.
    co_await Wait(2);
    ShowLose(0);
}

void LevelScript::OnFail(float) {
    FailAfterScene(0);
}

bool LevelScript::StartsFailure() {
    // isDeath is left out of the test on purpose: a scene may have set it already, and its failure
    // must still start.
    if (isWin || failStarted_) return false;
    failStarted_ = true;
    isDeath = true;
    return true;
}

void LevelScript::FailAtOnce() {
    if (!StartsFailure()) return;
    ShowLose(0);
}

void LevelScript::FailAfterScene(float wait) {
    if (!StartsFailure()) return;
    if (_Timer) _Timer->isLevelFinished = true;
    Log::Info("Level_Fail");
    StartSequence(onDeath(wait));
}

void LevelScript::ShowWin(float wait) {
    UIManager::Instance()->ShowLevelWinScreen(wait);
}

void LevelScript::ShowLose(float wait) {
    UIManager::Instance()->ShowLevelLoseScreen(wait);
}

bool LevelScript::InputAllowed() {
    return UIManager::Instance()->DetectInput();
}

}  // namespace ts
