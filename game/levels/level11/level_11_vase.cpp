/*
 * Plays the breaking of the vase as one timed sequence, started on the first frame. Smash pairs
 * its Swing calls with waits of the same length, so one hammer tween ends before the next begins.
 * Six waits of 0.2 s make the whole sequence last about 1.2 s.
 */
#include "game/levels/level11/level_11_vase.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_11_Vase::OnFirstFrame() {
    StartSequence(Smash());
}

Sequence Level_11_Vase::Smash() {
    co_await NextFrame();
    Swing(kRaisedZ);
    co_await Wait(kSwingSeconds);
    // The next stage appears as the hammer starts down, and it goes on before the old one goes
    // off, so the vase is not missing in between.
    SetActive(vase_2, true);
    SetActive(vase_1, false);
    Swing(kStruckZ);
    co_await Wait(kSwingSeconds);
    Swing(kRaisedZ);
    co_await Wait(kSwingSeconds);
    SetActive(vase_3, true);
    SetActive(vase_2, false);
    Swing(kStruckZ);
    co_await Wait(kSwingSeconds);
    Swing(kRaisedZ);
    co_await Wait(kSwingSeconds);
    SetActive(vase_4, true);
    SetActive(vase_3, false);
    Swing(kStruckZ);
    ScatterPieces();
    co_await Wait(kSwingSeconds);
    if (hammer) hammer->object().SetActive(false);
    // The pieces need kSwingSeconds to land, the same as the wait above, so the thief can be
    // tapped only after that.
    if (thiefCollider) thiefCollider->SetEnabled(true);
}

void Level_11_Vase::Swing(float z) {
    // With no hammer set, Smash keeps its waits and the vase still breaks.
    if (hammer) Tweens::Rotate(*hammer, Vec3{0, 0, z}, kSwingSeconds);
}

void Level_11_Vase::ScatterPieces() {
    // The shorter list sets the limit: with five pieces and three landing places, the last two
    // pieces stay where they are.
    for (std::size_t i = 0; i < vase_4_Pieces.size() && i < vase_5_Pos.size(); ++i) {
        if (vase_4_Pieces[i] && vase_5_Pos[i])
            Tweens::Move(*vase_4_Pieces[i], vase_5_Pos[i]->position(), kSwingSeconds);
    }
}

void Level_11_Vase::Describe(Describer<Level_11_Vase>& d) {
    d.Field("hammer", &Level_11_Vase::hammer)
        .Field("vase_1", &Level_11_Vase::vase_1)
        .Field("vase_2", &Level_11_Vase::vase_2)
        .Field("vase_3", &Level_11_Vase::vase_3)
        .Field("vase_4", &Level_11_Vase::vase_4)
        .Field("vase_4_Pieces", &Level_11_Vase::vase_4_Pieces)
        .Field("vase_5_Pos", &Level_11_Vase::vase_5_Pos)
        .Field("thiefCollider", &Level_11_Vase::thiefCollider);
}

}  // namespace ts
