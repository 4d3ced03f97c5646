#include "game/levels/level35/level_35.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_35::OnFirstFrame() {
    StartSequence(Opening());
}

// The tap effect here is the level's own splash, not the shared one the kit hands out.
Sequence Level_35::Opening() {
    const Ref<ParticleEffect> splash = clickFx;
    BeginLevel();
    clickFx = splash;
    ChangeGirl(kGirlSad);
    co_await Wait(kHelpAfterSeconds);
    PlayLevelSound(helpClip);
}

// The sinking goes on whether or not a panel holds the input.
void Level_35::OnUpdate() {
    LevelScript::OnUpdate();
    if (!IsPlaying() || IsBusy()) return;
    Sink(Time::deltaTime());
}

void Level_35::Sink(float seconds) {
    if (!treasureTrans) return;
    Vec3 at = treasureTrans->position();
    at.y = std::clamp(at.y - kSinkPerSecond * seconds, kBottomY, kTopY);
    treasureTrans->SetPosition(at);
}

void Level_35::ChangeGirl(int type) {
    SetActive(girlSimple, false);
    SetActive(girlSad, false);
    SetActive(girlHappy, false);
    SetActive(type == kGirlSad ? girlSad : type == kGirlHappy ? girlHappy : girlSimple, true);
}

void Level_35::GirlInAction(const Ref<SceneObject>& itemInScene, bool isForDeath, bool isDeathRock,
                            int) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (busy) StartSequence(_GirlInAction(std::move(busy), itemInScene, isForDeath, isDeathRock));
}

// Not a sequence of its own: it hands over to the good or the heavy thing's scene.
Sequence Level_35::_GirlInAction(BusyGuard busy, Ref<SceneObject> itemInScene, bool isForDeath,
                                 bool isDeathRock) {
    if (isForDeath) return HeavyItemScene(std::move(busy), std::move(itemInScene), isDeathRock);
    return GoodItemScene(std::move(busy), std::move(itemInScene));
}

// However deep she was, the chest comes back to the top. The tenth step starts the win
// here, which silences the drowning sound before it plays again.
Sequence Level_35::GoodItemScene(BusyGuard busy, Ref<SceneObject> itemInScene) {
    if (drowningClip) drowningClip->Stop();
    ChangeGirl(kGirlHappy);
    SetActive(itemInScene, true);
    co_await Wait(kShowSeconds);
    PlayLevelSound(riseClip);
    if (treasureTrans) Tweens::MoveY(*treasureTrans, kTopY, kRiseSeconds).Ease(Ease::Linear);
    co_await Wait(kRiseSeconds);
    co_await Wait(kHoldSeconds);
    SetActive(itemInScene, false);
    ChangeGirl(kGirlSad);
    StepCompleted();
    busy.Release();
    if (drowningClip) drowningClip->Play();
}

// Until she goes under the countdown still runs, and may offer its revive.
Sequence Level_35::HeavyItemScene(BusyGuard busy, Ref<SceneObject> itemInScene, bool isDeathRock) {
    busy.Keep();
    SetActive(itemInScene, true);
    co_await Wait(isDeathRock ? kRockSeconds : kHeavySeconds);
    if (treasureTrans) Tweens::MoveY(*treasureTrans, kDrownedY, kDrownSeconds).Ease(Ease::Linear);
    FailAfterScene(0);
}

void Level_35::SilenceSea() {
    if (bgClip) bgClip->volume = 0;
    if (drowningClip) drowningClip->volume = 0;
}

Sequence Level_35::onWin() {
    SilenceSea();
    ChangeGirl(kGirlHappy);
    PlayLevelSound(winClip);
    if (pirateTrans)
        Tweens::LocalMoveX(*pirateTrans, kPirateShift, kPirateSeconds)
            .Relative()
            .Ease(Ease::Linear);
    co_await Wait(kPirateLeadSeconds);
    SetActive(pirateScene, true);
    co_await Wait(kPirateSceneSeconds);
    ShowWin(1);
}

Sequence Level_35::onDeath(float wait) {
    SilenceSea();
    co_await Wait(wait);
    co_await Wait(2);
    ShowLose(0);
}

void Level_35::Describe(Describer<Level_35>& d) {
    LevelScript::Describe(d);
    d.Field("treasureTrans", &Level_35::treasureTrans)
        .Required()
        .Field("girlSimple", &Level_35::girlSimple)
        .Field("girlHappy", &Level_35::girlHappy)
        .Field("girlSad", &Level_35::girlSad)
        .Field("pirateTrans", &Level_35::pirateTrans)
        .Field("pirateScene", &Level_35::pirateScene)
        .Field("riseClip", &Level_35::riseClip)
        .Field("helpClip", &Level_35::helpClip)
        .Field("winClip", &Level_35::winClip)
        .Field("bgClip", &Level_35::bgClip)
        .Field("drowningClip", &Level_35::drowningClip);
}

}  // namespace ts
