/*
 * Runs the rope level from two sides that meet in shared state. Each frame OnUpdate moves the girl
 * towards lastPosition and, once she is there, tests for the win. An accepted item moves
 * lastPosition down to the new piece's end, counts the piece and calls CheckCam, which refreshes
 * the bar and may start the camera and a blind. The constructor hands ropeNumber to the step
 * counter, so a piece must be counted before CheckCam reads the number. After the win, onWin plays
 * the truck scene and asks for the win screen.
 */
#include "game/levels/level01/level_1.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

namespace {

constexpr double kHelpSoundDelay = 3;
constexpr double kSighRetrySeconds = 4;
constexpr double kBlindStartSeconds = 0.5;
constexpr double kBlindSlatSeconds = 0.05;
constexpr int kBabyAfterRopes = 7;
constexpr double kTruckLandingDelay = 1.5;
constexpr float kTruckWinScreenWait = 4;

}  // namespace

Level_1::Level_1() {
    CountStepsWith(ropeNumber, totalRopeNumber);
    logsWin = false;
}

void Level_1::OnFirstFrame() {
    BeginLevel();
    if (!camTransform && Camera::Main()) camTransform = &Camera::Main()->transform();
    if (camTransform) {
        // Sets the height and keeps x and z. The later drops are relative to it: with 10 pieces
        // they come at counts 2, 4, 6 and 8 and ask for 32 units in all.
        Vec3 at = camTransform->position();
        camTransform->SetPosition({at.x, camStartHeight, at.z});
    }
    Invoke("HelpSound", kHelpSoundDelay);
    StartSequence(StartSequenceSigh());
}

// The sigh waits for the sound to be on, so a player who starts muted still hears it once.
Sequence Level_1::StartSequenceSigh() {
    co_await Wait(kSighRetrySeconds);
    co_await WaitUntil([] { return SoundManagerVellom::Instance()->CanPlaySound(); },
                       kSighRetrySeconds);
    PlayLevelSound(FemaleSigh);
}

void Level_1::HelpSound() {
    PlayLevelSound(helpClip);
}

void Level_1::OnUpdate() {
    if (isWin) return;
    TapEffect();
    if (!_girlTransform || !lastPosition) return;
    Vec3 offsetToEnd = lastPosition->position() - _girlTransform->position();
    // The limit is about 0.00001 units, so she must practically stand on the point. The test
    // precedes the move, so an arrival is noticed on the next frame.
    if (offsetToEnd.SqrLength() < kArrivedSqr) {
        CheckWinCondition();
        return;
    }
    ClimbTowardsRopeEnd();
}

void Level_1::ClimbTowardsRopeEnd() {
    Vec3 from = _girlTransform->position();
    Vec3 to = lastPosition->position();
    Vec3 at = Vec3::MoveTowards(from, to, girlMoveSpeed * Time::deltaTime());
    // Puts her exactly on the end so that the arrival test passes. At speed 1 and a frame of 0.02
    // s, a distance of 0.11 shrinks to 0.09, which is under 0.1 and becomes 0.
    if (Vec3::Distance(to, at) < kSnapDistance) at = to;
    _girlTransform->SetPosition(at);
}

void Level_1::CheckCam() {
    ShowProgress();
    // Odd counts leave here before the total is compared, so the final camera move needs an even
    // totalRopeNumber.
    if (ropeNumber == 0 || ropeNumber % 2 == 1 || !camTransform) return;
    if (ropeNumber == totalRopeNumber) {
        Tweens::MoveY(*camTransform, kFinalCamHeight, girlMoveSpeed)
            .SpeedBased()
            .Ease(Ease::Linear);
        return;
    }
    StartSequence(BlinderAnimate());
    // Relative, unlike the final move to a fixed height. The duration follows from the speed: 8
    // units at speed 1 take 8 seconds.
    Tweens::MoveY(*camTransform, kFloorDrop, girlMoveSpeed)
        .Relative()
        .SpeedBased()
        .Ease(Ease::Linear);
}

Sequence Level_1::BlinderAnimate() {
    co_await Wait(kBlindStartSeconds);
    if (blinder < static_cast<int>(allBlinders.size()) && allBlinders[blinder]) {
        Transform& blind = allBlinders[blinder]->transform();
        // Hides the children from the last to the first with a pause after each: a blind with 6 of
        // them is closed 0.5 + 6 * 0.05 = 0.8 seconds after the start.
        for (int i = blind.childCount() - 1; i >= 0; --i) {
            blind.GetChild(i)->object().SetActive(false);
            co_await Wait(kBlindSlatSeconds);
        }
    }
    blinder += 1;
    // ropeNumber is read after the waits, so pieces tied meanwhile count too.
    if (ropeNumber > kBabyAfterRopes) PlayLevelSound(babyClip);
}

Sequence Level_1::onWin() {
    co_await Wait(kTruckLandingDelay);
    if (!truckPose || !truckPos) co_return;
    truckPose->SetActive(true);
    SetActive(mainPose, false);
    Transform& seat = truckPose->transform();
    // Parented before the move, so the zero target below means the spot of truckPos.
    seat.SetParent(truckPos.get());
    PlayLevelSound(Money);
    PlayLevelSound(wowClip);
    co_await Tweens::LocalMove(seat, Vec3{}, girlMoveSpeed).SpeedBased();
    for (const Ref<TweenPlayer>& wheel : wheelsAnims)
        if (wheel) wheel->Play();
    if (truckAnim) truckAnim->Play();
    PlayLevelSound(Truck);
    ShowWin(kTruckWinScreenWait);
}

void Level_1::OnFail(float) {
    ShowLose(0);
}

void Level_1::Describe(Describer<Level_1>& d) {
    LevelScript::Describe(d);
    d.Field("girlMoveSpeed", &Level_1::girlMoveSpeed)
        .Field("_girlTransform", &Level_1::_girlTransform)
        .Field("lastPosition", &Level_1::lastPosition)
        .Field("camTransform", &Level_1::camTransform)
        .Field("camStartHeight", &Level_1::camStartHeight)
        .Field("totalRopeNumber", &Level_1::totalRopeNumber)
        .Field("wheelsAnims", &Level_1::wheelsAnims)
        .Field("truckAnim", &Level_1::truckAnim)
        .Field("truckPos", &Level_1::truckPos)
        .Field("mainPose", &Level_1::mainPose)
        .Field("truckPose", &Level_1::truckPose)
        .Field("allBlinders", &Level_1::allBlinders)
        .Field("FemaleSigh", &Level_1::FemaleSigh)
        .Field("helpClip", &Level_1::helpClip)
        .Field("Money", &Level_1::Money)
        .Field("wowClip", &Level_1::wowClip)
        .Field("Truck", &Level_1::Truck)
        .Field("socksClip", &Level_1::socksClip)
        .Field("hairClip", &Level_1::hairClip)
        .Field("doorClip", &Level_1::doorClip)
        .Field("babyClip", &Level_1::babyClip)
        .Method("CheckCam", &Level_1::CheckCam)
        .Method("HelpSound", &Level_1::HelpSound);
}

}  // namespace ts
