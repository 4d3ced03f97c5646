/*
 * Plays voices on SDL_mixer channels and keeps the loaded sounds until destruction. Start fetches
 * the clip's chunk, picks an idle channel and records the pairing in two maps, voice to channel
 * and channel to voice. SetVolume and Stop go back through those maps to find the channel.
 * Channels that finish by themselves are not reported here, so their entries linger until the
 * channel is reused or the voice is stopped.
 */
#include "platform/sdl/sdl_audio_out.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/log/log.h"

namespace ts {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kFirstMixChannels = 16;

int MixVolume(float volume) {
    // The result runs from 0 to MIX_MAX_VOLUME, which is 128, so a volume of 0.5 gives 64.
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioOut::SdlAudioOut() {
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSamples) != 0) {
        Log::Warning(std::string("no sound device, the game plays silently (") + Mix_GetError() +
                     ")");
        return;
    }
    open_ = true;
    // This is a starting size; FreeChannel adds more when they are all busy.
    Mix_AllocateChannels(kFirstMixChannels);
}

SdlAudioOut::~SdlAudioOut() {
    if (!open_) return;
    // Playback stops before the chunks it reads from are freed, and the chunks are freed before
    // the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

int SdlAudioOut::playingCount() const {
    return open_ ? Mix_Playing(-1) : 0;
}

Mix_Chunk* SdlAudioOut::ChunkOf(const AudioClip& clip) {
    std::string file = clip.file.string();
    if (file.empty()) {
        // The insert succeeds once per clip name, so a clip started repeatedly is logged a single
        // time.
        if (unplayable_.insert(clip.name).second)
            Log::Warning("clip \"" + clip.name + "\" has no sound file and stays silent");
        return nullptr;
    }
    // Clips that name the same file share one chunk, owned by this map.
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        if (unplayable_.insert(clip.name).second)
            Log::Warning("clip \"" + clip.name + "\" cannot be played: " + file + ": " +
                         Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(file, chunk);
    return chunk;
}

int SdlAudioOut::FreeChannel() {
    // An argument of -1 asks for the channel count without changing it. With 16 channels all busy,
    // the count becomes 32 and channel 16, the first new one, is returned.
    int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    Mix_AllocateChannels(count * 2);
    return count;
}

// Both maps must agree on the pairing; otherwise the result is -1, and callers leave the mixer
// alone.
int SdlAudioOut::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = voices_.find(it->second);
    return owner != voices_.end() && owner->second == voice ? it->second : -1;
}

void SdlAudioOut::Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) {
    if (!open_ || !clip) return;
    Mix_Chunk* chunk = ChunkOf(*clip);
    if (!chunk) return;
    int channel = FreeChannel();
    // A channel that finished on its own may still be listed for an earlier voice.
    if (auto previous = voices_.find(channel); previous != voices_.end())
        channels_.erase(previous->second);
    // A mixer channel keeps the volume of its last sound, so the new one is set before playback
    // begins.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("clip \"" + clip->name + "\" cannot be played: " + Mix_GetError());
        return;
    }
    channels_[voice] = channel;
    voices_[channel] = voice;
}

void SdlAudioOut::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioOut::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    // The lookup above has to come first, since ChannelOf reads the entry erased here.
    channels_.erase(voice);
    if (channel < 0) return;
    voices_.erase(channel);
    Mix_HaltChannel(channel);
}

}  // namespace ts
