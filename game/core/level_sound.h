#pragma once

#include "engine/audio/audio_clip.h"

namespace ts {

// A level sound through the sound manager, with the vibration pulse every level asks for.
// No clip plays nothing.
void PlayLevelSound(const AudioClipPtr& clip, float volume = 1);

}  // namespace ts
