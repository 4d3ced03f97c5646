/*
 * Runs a level as a chain of steps indexed by totalSteps. CheckSteps starts a timed scene that
 * switches the current door's objects, plays the step's clip, waits, switches the closing objects
 * and then counts the step. A second sequence, started on the first frame, knocks independently of
 * the steps.
 */
#include "game/levels/level06/level_6.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level06/level_6_door.h"

namespace ts {

void Level_6::OnFirstFrame() {
    BeginLevel();
    StartSequence(KnockLoop());
}

Sequence Level_6::KnockLoop() {
    // The wait is split in two so that the first knock comes after 3 s and later ones 30 s apart:
    // 3, 33, 63.
    for (;;) {
        co_await Wait(kKnockFirstSeconds);
        // The loop has no exit, so the flags are read at each knock to keep a finished level
        // quiet.
        if (!isWin && !isDeath) PlayLevelSound(doorKnock);
        co_await Wait(kKnockRestSeconds);
    }
}

void Level_6::CheckSteps() {
    StartSequence(StepScene());
}

// Null when the step has no door: with ten doors, steps 0 to 9 find one and step 10 does not.
Level_6_Door* Level_6::CurrentDoor() const {
    if (totalSteps < 0 || static_cast<std::size_t>(totalSteps) >= allDoors.size()) return nullptr;
    return allDoors[static_cast<std::size_t>(totalSteps)].get();
}

Sequence Level_6::StepScene() {
    if (Level_6_Door* door = CurrentDoor()) {
        SetAllActive(door->onObjs, true);
        SetAllActive(door->offObjsStart, false);
    }
    if (totalSteps >= 0 && static_cast<std::size_t>(totalSteps) < doorClips.size())
        PlayLevelSound(doorClips[static_cast<std::size_t>(totalSteps)]);
    // Step 9 is the tenth, as counting starts at 0; it holds its scene for 2.01 s instead of 1.01
    // s.
    co_await Wait(totalSteps == 9 ? kLastStepSeconds : kStepSeconds);
    if (Level_6_Door* door = CurrentDoor()) {
        SetAllActive(door->offObjs, false);
        SetAllActive(door->onObjsEnd, true);
    }
    // Counted last, because CurrentDoor follows totalSteps: counting earlier would make the lines
    // above act on the next door.
    StepCompleted();
}

// The rise adds up from step to step: ten steps of 0.15 lift the boy by 1.5.
void Level_6::OnStepCounted() {
    if (!boyTrans) return;
    Vec3 at = boyTrans->position();
    boyTrans->SetPosition({at.x, at.y + kBoyRise, at.z});
}

// The win screen is asked for 2.5 s after the start (0.5 + 1 + 1), together with the last sound.
Sequence Level_6::onWin() {
    co_await Wait(0.5);
    SetAllActive(onWinOnObjs, true);
    SetAllActive(onWinOffObjs, false);
    PlayLevelSound(openDoor);
    co_await Wait(1);
    PlayLevelSound(boyLaugh);
    co_await Wait(1);
    PlayLevelSound(womanAwkward);
    ShowWin(1);
    co_await Wait(1);
}

// The wait is ignored, as there is no failure scene to leave time for.
void Level_6::OnFail(float) {
    FailAtOnce();
}

void Level_6::Describe(Describer<Level_6>& d) {
    LevelScript::Describe(d);
    d.Field("doorLayer", &Level_6::doorLayer)
        .Field("allDoors", &Level_6::allDoors)
        .Field("boyTrans", &Level_6::boyTrans)
        .Field("onWinOnObjs", &Level_6::onWinOnObjs)
        .Field("onWinOffObjs", &Level_6::onWinOffObjs)
        .Field("doorKnock", &Level_6::doorKnock)
        .Field("womanAwkward", &Level_6::womanAwkward)
        .Field("boyLaugh", &Level_6::boyLaugh)
        .Field("openDoor", &Level_6::openDoor)
        .Field("doorClips", &Level_6::doorClips)
        .Method("CheckSteps", &Level_6::CheckSteps);
}

}  // namespace ts
