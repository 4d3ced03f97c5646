/*
 * Plays a level's clip through the shared sound manager, which is not asked when the clip is null.
 */
#include "game/core/level_sound.h"

#include "game/audio/sound_manager_vellom.h"

namespace ts {

void PlayLevelSound(const AudioClipPtr& clip, float volume) {
    if (clip) SoundManagerVellom::Instance()->PlayClip(clip, true, volume);
}

}  // namespace ts
