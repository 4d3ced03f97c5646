#pragma once

#include <vector>

#include "engine/audio/audio_out.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace ts {

class AudioSource;

// The voices of one engine, timed by game time, so a run without a device keeps exactly the
// timing a device would. At the end of every frame it tells its device (if any) which voices
// started, changed volume or stopped during the frame, in the order they were started.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    // Voices already heard on the previous device stop there; the new one hears everything
    // still playing from the end of this frame.
    void SetOut(AudioOut* out);

    // The source's main voice: it replaces the one Play started before.
    void PlayMain(AudioSource& source, AudioClipPtr clip, bool loop);
    void PlayOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    size_t voiceCount() const;

    void OnPhase(FramePhase phase) override;

  private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        const void* sourceIdentity = nullptr;
        AudioClipPtr clip;
        double startTime = 0;
        float volumeScale = 1;
        bool loop = false;
        bool main = false;  // started by Play rather than PlayOneShot
        bool stopped = false;
        bool heard = false;  // Start was sent to the device
        float heardVolume = 0;
    };
    void Add(Voice voice);
    bool Sounding(const Voice& voice) const;
    void Flush();

    Engine& engine_;
    AudioOut* out_ = nullptr;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace ts
