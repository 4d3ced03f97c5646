#include "game/levels/level04/level_4_panel.h"

#include "engine/core/transform.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_4_Panel::MakeRich() {
    if (level) level->Sparkle(transform().position());
    if (myRichPart) myRichPart->SetActive(true);
    if (level) level->CheckWinCondition();
    if (otherCol) otherCol->SetEnabled(true);
    if (mySecondIndicator) mySecondIndicator->SetActive(true);
    PlayLevelSound(soundClip);
    ReportHintStep(myHintNumberValue);
    Off();
}

}  // namespace ts
