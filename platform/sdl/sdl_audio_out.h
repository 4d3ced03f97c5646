#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_out.h"

namespace ts {

// Voices mixed by SDL_mixer, one mixer channel each, clips read once from their WAV files
// (the baked clip index names them). With no audio device the game runs silent: one warning,
// and every call is a no-op. SDL's audio subsystem must be up while it lives.
class SdlAudioOut : public AudioOut {
  public:
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    bool open() const { return open_; }
    // Voices the mixer is playing now.
    int playingCount() const;

    void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

  private:
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int FreeChannel();
    // The voice's channel, while the channel still plays that voice.
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file
    std::set<std::string> unplayable_;
    std::map<VoiceId, int> channels_;
    std::map<int, VoiceId> voices_;
};

}  // namespace ts
