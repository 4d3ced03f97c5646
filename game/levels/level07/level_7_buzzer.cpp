/*
 * Turns a press into the level's failure, with no added wait, while input is allowed and the level
 * is playing.
 */
#include "game/levels/level07/level_7_buzzer.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_7_Buzzer::OnPointerPressed(const PointerEvent&) {
    if (!LevelScript::InputAllowed() || !level->IsPlaying()) return;
    level->FailAfterScene(0);
    PlayLevelSound(level->Buzzer);
}

}  // namespace ts
