/*
 * Turns the door to 90 degrees and switches the contents when the turn completes, or at once
 * without a door.
 */
#include "game/levels/level02/level_2_locker.h"

#include "engine/tween/tweens.h"

namespace ts {

namespace {

constexpr float kDoorSeconds = 0.1f;

}  // namespace

void Level_2_Locker::OnTapped() {
    if (!door) {
        SwitchObjects();
        return;
    }
    Tweens::LocalRotate(*door, Vec3{0, 90, 0}, kDoorSeconds).OnComplete([this] {
        SwitchObjects();
    });
}

}  // namespace ts
