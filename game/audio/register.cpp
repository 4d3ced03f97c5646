/*
 * Enters the audio script types in the shared TypeRegistry, where AbstractSingleton also finds the
 * name for a SoundManagerVellom object it has to create.
 */
#include "game/audio/register.h"

#include "engine/core/describe.h"
#include "game/audio/audio_source_check.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/audio/vibration_manager.h"

namespace ts {

void RegisterAudioGameTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SoundManagerVellom>("SoundManagerVellom");
    registry.Register<VibrationManager>("VibrationManager");
    registry.Register<AudioSourceCheck>("AudioSourceCheck");
}

}  // namespace ts
