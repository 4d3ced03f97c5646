/*
 * Runs the boy's fall as one sequence per drop. ManInAction takes the busy guard and moves it into
 * Fall, which swaps the standing boy for the falling one, plays the tweened moves and counts the
 * step. It then stands him up and releases the guard or, at the last step, keeps it. The delayed
 * haircut reaches the pictures through isTrimmer, which ShowHead reads at each swap.
 */
#include "game/levels/level18/level_18.h"

#include <cstddef>
#include <utility>

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/blink_loop.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

Level_18::Level_18() {
    timerToHelp = kHelpSeconds;
}

void Level_18::OnFirstFrame() {
    StartSequence(Opening());
}

// A second in, the help starts counting and the eyes begin to blink; the boy asks for help
// with his second blink.
Sequence Level_18::Opening() {
    BeginLevel();
    co_await Wait(kOpeningSeconds);
    StartIdleHelp(kFirstHelpSeconds);
    StartSequence(BlinkLoop({eyeBlink}, [this](int blink) {
        if (blink == kHelpVoiceBlink) PlayLevelSound(helpClip);
    }));
}

void Level_18::ManInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    // While another fall holds the guard, Begin gives an empty one and the call does nothing.
    if (busy) StartSequence(Fall(std::move(busy), std::move(itemInHand_1), myHintNumberValue));
}

Sequence Level_18::Fall(BusyGuard busy, Ref<SceneObject> h, int n) {
    RestartIdleHelp(kHelpSeconds);
    co_await NextFrame();
    SetActive(h, true);
    ShowHead(fallBoy_Head_Simple, fallBoy_Head_Trimmered);
    if (fallBoy) {
        // The moves go to absolute local positions and an earlier fall left him at y -17, so he is
        // put back at the origin first.
        fallBoy->transform().SetLocalPosition(Vec3{});
        fallBoy->transform().SetLocalRotation(Quat::Identity());
    }
    SetActive(fallBoy, true);
    SetActive(standBoy, false);
    PlayVoice(voiceOvers, n);
    co_await Wait(kBeforeSlipSeconds);
    PlayLevelSound(slipClip);
    for (std::size_t i = 0; i < kFallMoves.size(); ++i) {
        const FallMove& move = kFallMoves[i];
        if (i == kHappyFromMove) SetActive(happyFace, true);
        if (fallBoy) {
            Transform& boy = fallBoy->transform();
            Tweens::LocalMove(boy, move.to, move.seconds).Ease(Ease::Linear);
            Tweens::LocalRotate(boy, Vec3{0, 0, move.angle}, move.seconds).Ease(Ease::Linear);
        }
        // Waiting as long as the tweens run chains the moves end to end: three of 0.25 s and one
        // of 0.5 s, 1.25 s in all.
        co_await Wait(move.seconds);
    }
    SetActive(h, false);
    // The head is chosen again here, about 1.5 s into the fall, when the trimmer's 1 s delay has
    // run out: he falls uncut and stands up trimmed.
    ShowHead(standBoy_Head_Simple, standBoy_Head_Trimmered);
    StepCompleted();
    co_await NextFrame();
    SetActive(happyFace, false);
    if (totalSteps >= maxTotalSteps) {
        // The last fall ends the level with the boy gone from the picture.
        busy.Keep();
        co_return;
    }
    // The empty check prevents a modulo by zero. With 5 voices, n = 12 plays entry 2; the cast
    // keeps n signed, so -1 stays -1 and PlayVoice skips it.
    if (!voiceOversBack.empty())
        PlayVoice(voiceOversBack, n % static_cast<int>(voiceOversBack.size()));
    SetActive(standBoy, true);
    SetActive(fallBoy, false);
    busy.Release();
    // Set again as he stands, so the 5 s count from here and not from the start of the fall.
    timerToHelp = kHelpSeconds;
}

void Level_18::ShowHead(const Ref<SceneObject>& simple, const Ref<SceneObject>& trimmered) {
    SetActive(trimmered, isTrimmer);
    SetActive(simple, !isTrimmer);
}

void Level_18::PlayVoice(const std::vector<AudioClipPtr>& voices, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < voices.size())
        PlayLevelSound(voices[static_cast<std::size_t>(index)]);
}

void Level_18::Trimmer() {
    Invoke("_Trimmer", kTrimmerSeconds);
}

void Level_18::_Trimmer() {
    isTrimmer = true;
}

void Level_18::Describe(Describer<Level_18>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Field("shovelLayer", &Level_18::shovelLayer)
        .Field("isTrimmer", &Level_18::isTrimmer)
        .Field("standBoy", &Level_18::standBoy)
        .Field("standBoy_Head_Simple", &Level_18::standBoy_Head_Simple)
        .Field("standBoy_Head_Trimmered", &Level_18::standBoy_Head_Trimmered)
        .Field("fallBoy", &Level_18::fallBoy)
        .Field("fallBoy_Head_Simple", &Level_18::fallBoy_Head_Simple)
        .Field("fallBoy_Head_Trimmered", &Level_18::fallBoy_Head_Trimmered)
        .Field("fallBoyAnimator", &Level_18::fallBoyAnimator)
        .Field("happyFace", &Level_18::happyFace)
        .Field("eyeBlink", &Level_18::eyeBlink)
        .Field("slipClip", &Level_18::slipClip)
        .Field("helpClip", &Level_18::helpClip)
        .Field("voiceOvers", &Level_18::voiceOvers)
        .Field("voiceOversBack", &Level_18::voiceOversBack)
        .Method("Trimmer", &Level_18::Trimmer)
        .Method("_Trimmer", &Level_18::_Trimmer);
}

}  // namespace ts
