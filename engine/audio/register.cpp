/*
 * Stores AudioSource's factory, casts and described members in the TypeRegistry by name.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"

namespace ts {

void RegisterAudioTypes() {
    TypeRegistry::Instance().Register<AudioSource>("AudioSource");
}

}  // namespace ts
