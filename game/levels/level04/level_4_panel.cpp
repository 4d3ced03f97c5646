/*
 * Turns a poor spot rich in one pass: sparkle, picture and win test, then the follow-up spot,
 * sound and hint, and lastly Off.
 */
#include "game/levels/level04/level_4_panel.h"

#include "engine/core/transform.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_4_Panel::MakeRich() {
    level->Sparkle(transform().position());
    SetActive(myRichPart, true);
    level->CheckWinCondition();
    if (otherCol) otherCol->SetEnabled(true);
    SetActive(mySecondIndicator, true);
    PlayLevelSound(soundClip);
    ReportHintStep(myHintNumberValue);
    Off();
}

}  // namespace ts
