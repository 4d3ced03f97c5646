#include "game/levels/level02/level_2_object.h"

#include "game/core/level_sound.h"

namespace ts {

namespace {

// Long enough for the drop to be seen on the girl before the thing goes.
constexpr float kOffDelay = 0.05f;

}  // namespace

// Once the level is won or failed no thing counts any more, so the blows never pass
// their goal and a trap cannot fail a won level.
bool Level_2_Object::LevelAllows(DragPhase) const {
    return LevelIsPlaying() && (!isForDeath || level->TrapsOpen());
}

void Level_2_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    level->BlowEffect(myHelpingObj, isForDeath);
    PlayLevelSound(mySoundClip);
    ReportHintStep(myHintNumberValue);
    Invoke("Off", kOffDelay);
}

}  // namespace ts
