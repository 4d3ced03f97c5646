/*
 * Ties a tap to the level's playing state and answers it with mySoundClip2.
 */
#include "game/levels/level05/level_5_click_open.h"

#include "game/core/level_sound.h"

namespace ts {

bool Level_5_ClickOpen::LevelAllows() const {
    return level->IsPlaying();
}

void Level_5_ClickOpen::OnTapped() {
    PlayLevelSound(mySoundClip2);
}

}  // namespace ts
