/*
 * Holds a door's collider off from the first frame and polls the level's step index until it
 * equals stepNum, then switches the collider on if the door needs a drop.
 */
#include "game/levels/level06/level_6_door.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "game/levels/level06/level_6.h"

namespace ts {

void Level_6_Door::OnFirstFrame() {
    col = object().GetComponent<BoxCollider2D>();
    if (col) col->SetEnabled(false);
    StartSequence(WaitForMyStep());
}

Sequence Level_6_Door::WaitForMyStep() {
    // The test is for equality, so a step must outlast one 0.1 s poll to be noticed; its scene
    // alone takes at least 1.01 s.
    co_await WaitUntil([this] { return level->totalSteps == stepNum; }, kPollSeconds);
    if (isNeed && col) col->SetEnabled(true);
}

void Level_6_Door::Describe(Describer<Level_6_Door>& d) {
    LevelCompanion::Describe(d);
    d.Field("stepNum", &Level_6_Door::stepNum)
        .Field("isNeed", &Level_6_Door::isNeed)
        .Field("onObjs", &Level_6_Door::onObjs)
        .Field("offObjsStart", &Level_6_Door::offObjsStart)
        .Field("offObjs", &Level_6_Door::offObjs)
        .Field("onObjsEnd", &Level_6_Door::onObjsEnd);
}

}  // namespace ts
