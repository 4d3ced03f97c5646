/*
 * Paces its object between two points in an endless sequence started on the first frame.
 */
#include "game/levels/level33/level_33_zombie.h"

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"

namespace ts {

void Level_33_Zombie::OnFirstFrame() {
    StartSequence(Walk());
}

// Each leg starts exactly on its point, so a frame's rounding never adds up.
Sequence Level_33_Zombie::Walk() {
    Transform& t = transform();
    for (;;) {
        // The sign of facing picks both the x scale and the direction: 1 goes from Point_1 to
        // Point_2, -1 goes back mirrored.
        for (float facing : {1.0f, -1.0f}) {
            const Transform& from = facing > 0 ? *Point_1 : *Point_2;
            const Transform& to = facing > 0 ? *Point_2 : *Point_1;
            t.SetLocalPosition(from.localPosition());
            t.SetLocalScale({facing, 1, 1});
            Tweens::LocalMove(t, to.localPosition(), kLegSeconds).Ease(Ease::Linear);
            // The tween runs by itself, so this wait must match its length: 6 s each way, 12 s a
            // round.
            co_await Wait(kLegSeconds);
        }
    }
}

void Level_33_Zombie::Describe(Describer<Level_33_Zombie>& d) {
    d.Field("Point_1", &Level_33_Zombie::Point_1)
        .Required()
        .Field("Point_2", &Level_33_Zombie::Point_2)
        .Required();
}

}  // namespace ts
