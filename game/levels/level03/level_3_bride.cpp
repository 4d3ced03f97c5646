/*
 * Swaps a bride's pictures and slides her out of the room. Level_3 drives it: OnWindowOpen and
 * OnWindowClose frame its window step, OnMove serves each group sent away, and OnFinal belongs to
 * the win.
 */
#include "game/levels/level03/level_3_bride.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_3_Bride::OnWindowOpen() {
    SetActive(isBlack ? simpleBrideBlack : simpleBrideWhite, true);
    SetActive(simpleBride, false);
}

// Hides both wind pictures whatever isBlack says, so it is harmless for a bride whose picture
// never changed.
void Level_3_Bride::OnWindowClose() {
    SetActive(simpleBride, true);
    SetActive(simpleBrideWhite, false);
    SetActive(simpleBrideBlack, false);
}

void Level_3_Bride::OnMove() {
    Transform& t = transform();
    float to = t.position().x > 0 ? kExitX : -kExitX;
    // SpeedBased makes kWalkSpeed units per second instead of a duration: from x = 3 to 15 the
    // walk takes 4 s.
    Tweens::MoveX(t, to, kWalkSpeed).SpeedBased();
}

void Level_3_Bride::OnFinal() {
    SetActive(simpleBride, false);
    SetActive(frontVeil, false);
    SetActive(finalBride, true);
}

void Level_3_Bride::Describe(Describer<Level_3_Bride>& d) {
    d.Field("isBlack", &Level_3_Bride::isBlack)
        .Field("simpleBride", &Level_3_Bride::simpleBride)
        .Field("simpleBrideWhite", &Level_3_Bride::simpleBrideWhite)
        .Field("simpleBrideBlack", &Level_3_Bride::simpleBrideBlack)
        .Field("finalBride", &Level_3_Bride::finalBride)
        .Field("frontVeil", &Level_3_Bride::frontVeil)
        .Method("OnWindowOpen", &Level_3_Bride::OnWindowOpen)
        .Method("OnWindowClose", &Level_3_Bride::OnWindowClose)
        .Method("OnMove", &Level_3_Bride::OnMove)
        .Method("OnFinal", &Level_3_Bride::OnFinal);
}

}  // namespace ts
