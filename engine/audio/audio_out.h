#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace ts {

// One sound being heard: a Play or a PlayOneShot on a source.
using VoiceId = std::uint64_t;

// Where sounds are heard. The audio system decides, in game time, when each voice starts,
// changes volume and stops (once per frame, at its end); a device only mixes what it is told.
// A voice that reaches the end of its clip is stopped by the system too, so a device may keep
// playing a voice until it hears Stop.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    virtual void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace ts
