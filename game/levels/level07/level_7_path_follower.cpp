/*
 * Moves its object from point to point at a steady speed, one stretch per frame, and either starts
 * over or stops after the last point. Clearing isMoving from outside freezes it where it is.
 */
#include "game/levels/level07/level_7_path_follower.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "engine/core/engine.h"

namespace ts {

void Level_7_PathFollower::OnUpdate() {
    if (!isMoving || pathPoints.empty()) return;
    // A finished run without loop leaves the index one past the end; if isMoving is set again, the
    // path restarts at the first point.
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= pathPoints.size())
        currentIndex = 0;
    const Transform* point = pathPoints[static_cast<std::size_t>(currentIndex)].get();
    if (!point) return;
    Transform& t = transform();
    Vec3 target = point->position();
    // Scaled by frame time, so speed does not depend on frame rate: speed 2 over 0.02 s moves
    // 0.04.
    t.SetPosition(Vec3::MoveTowards(t.position(), target, moveSpeed * Time::deltaTime()));
    if (Vec3::Distance(t.position(), target) >= kReachedDistance) return;
    ++currentIndex;
    if (static_cast<std::size_t>(currentIndex) < pathPoints.size()) return;
    if (loop)
        currentIndex = 0;
    else
        isMoving = false;
}

void Level_7_PathFollower::Describe(Describer<Level_7_PathFollower>& d) {
    d.Field("pathPoints", &Level_7_PathFollower::pathPoints)
        .Field("moveSpeed", &Level_7_PathFollower::moveSpeed)
        .Field("loop", &Level_7_PathFollower::loop)
        .Field("isMoving", &Level_7_PathFollower::isMoving)
        .Method("StartMovement", &Level_7_PathFollower::StartMovement)
        .Method("PauseMovement", &Level_7_PathFollower::PauseMovement);
}

}  // namespace ts
