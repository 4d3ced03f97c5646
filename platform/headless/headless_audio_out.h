#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_out.h"

namespace ts {

// What the audio system told the device, in order.
struct AudioOutEvent {
    enum class Kind { Start, SetVolume, Stop };
    Kind kind;
    VoiceId voice;
    std::string clip;   // the clip's name, as scene data wrote it
    float volume = 0;   // Start and SetVolume
    bool loop = false;  // Start
};

// An audio device that plays nothing and remembers everything it was told.
class HeadlessAudioOut : public AudioOut {
  public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
    };

    void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

    const std::vector<AudioOutEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Voices started and not stopped yet.
    const std::map<VoiceId, Voice>& playing() const { return playing_; }

  private:
    std::vector<AudioOutEvent> events_;
    std::map<VoiceId, Voice> playing_;
};

}  // namespace ts
