/*
 * Runs the man, his ladder and the two endings. A placed part calls ManUpwardStep and then
 * CheckWinCondition, which tests for the win and starts the delayed voice line. onWin and onDeath
 * each play their own lead-in and then start LadderFall, handing it the result screen as a
 * callback, so both endings share one shake, fall and timing.
 */
#include "game/levels/level10/level_10.h"

#include <cstddef>
#include <string>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_10::OnFirstFrame() {
    ChangeMan(Standing);
    BeginLevel();
}

void Level_10::ChangeMan(int val) {
    // All four poses go off first, so the one that was showing can't stay on beside the new one.
    SetActive(simpleMan, false);
    SetActive(animatedMan, false);
    SetActive(fellMan, false);
    SetActive(ohMan, false);
    switch (val) {
        case Climbing:
            SetActive(animatedMan, true);
            break;
        case Fallen:
            SetActive(fellMan, true);
            break;
        case Amazed:
            SetActive(ohMan, true);
            break;
        default:
            SetActive(simpleMan, true);
    }
}

void Level_10::ManUpwardStep(float nextPos) {
    ChangeMan(Climbing);
    if (!manTransform) return;
    Tweens::LocalMoveY(*manTransform, nextPos, kClimbSeconds).OnComplete([this] {
        // The climb takes 1 s, but onWin shows the Amazed pose after 0.75 s. Without the isWin
        // test, the end of the last climb would put Standing back over it.
        if (!isWin) ChangeMan(Standing);
    });
}

void Level_10::CheckWinCondition(int hint) {
    // The level's state is read before the win test, so the part that wins the level still gets
    // its voice line.
    if (!IsPlaying()) return;
    LevelScript::CheckWinCondition();
    if (hint != kNoHintStep) StartSequence(VoiceLine(hint));
}

Sequence Level_10::VoiceLine(int hint) {
    co_await Wait(kVoiceDelaySeconds);
    // The negative test comes first because a negative hint cast to size_t would become a huge
    // index. With three entries, hints 0 to 2 play and 3 is logged.
    if (hint < 0 || static_cast<std::size_t>(hint) >= voiceOvers.size()) {
        Log::Error(object().Path() + ": voiceOvers has no line for hint step " +
                   std::to_string(hint) + " (" + std::to_string(voiceOvers.size()) + " lines)");
        co_return;
    }
    PlayLevelSound(voiceOvers[static_cast<std::size_t>(hint)]);
}

// The callback is taken by value so that the coroutine keeps its own copy across the waits; a
// reference to the caller's temporary would dangle.
Sequence Level_10::LadderFall(std::function<void()> end) {
    PlayLevelSound(shakeLadderClip);
    if (ladderTransform) {
        // Five passes of 0.1 s fill the 0.5 s wait below, so the shake is over before the fall
        // starts turning the same transform.
        Tweens::LocalRotate(*ladderTransform, Vec3{0, 0, kShakeDegrees}, kShakeSeconds)
            .Ease(Ease::Linear)
            .Loops(kShakeLoops, LoopType::Yoyo);
    }
    co_await Wait(kShakeToFallSeconds);
    if (ladderTransform)
        Tweens::LocalRotate(*ladderTransform, Vec3{0, 0, kFallenDegrees}, kFallSeconds);
    // This wait equals kFallSeconds, so the man is shown fallen just as the ladder comes to rest.
    co_await Wait(kFallToGroundSeconds);
    ChangeMan(Fallen);
    PlayLevelSound(bodyDropClip);
    co_await Wait(kOnGroundSeconds);
    end();
}

Sequence Level_10::onWin() {
    co_await Wait(kWinStartSeconds);
    SetActive(windowMaskObj, true);
    ChangeMan(Amazed);
    PlayLevelSound(doitClip);
    co_await Wait(kAtWindowSeconds);
    // The win screen comes 3.25 s after onWin starts: 0.75 + 0.5 here, then 0.5 + 0.5 + 1 in
    // LadderFall.
    StartSequence(LadderFall([this] { ShowWin(1); }));
}

Sequence Level_10::onDeath(float wait) {
    co_await Wait(wait);
    PlayLevelSound(CloudClip);
    co_await Wait(kBeforeFallSeconds);
    StartSequence(LadderFall([this] { ShowLose(0); }));
}

void Level_10::Describe(Describer<Level_10>& d) {
    LevelScript::Describe(d);
    d.Field("manTransform", &Level_10::manTransform)
        .Field("ladderTransform", &Level_10::ladderTransform)
        .Field("simpleMan", &Level_10::simpleMan)
        .Field("animatedMan", &Level_10::animatedMan)
        .Field("fellMan", &Level_10::fellMan)
        .Field("ohMan", &Level_10::ohMan)
        .Field("windowMaskObj", &Level_10::windowMaskObj)
        .Field("bodyDropClip", &Level_10::bodyDropClip)
        .Field("CloudClip", &Level_10::CloudClip)
        .Field("clickClip", &Level_10::clickClip)
        .Field("shakeLadderClip", &Level_10::shakeLadderClip)
        .Field("goldAppearClip", &Level_10::goldAppearClip)
        .Field("doitClip", &Level_10::doitClip)
        .Field("voiceOvers", &Level_10::voiceOvers)
        .Method("ChangeMan", &Level_10::ChangeMan)
        .Method("ManUpwardStep", &Level_10::ManUpwardStep);
}

}  // namespace ts
