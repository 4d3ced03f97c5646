/*
 * Records each command in events_ and keeps the voices now sounding in playing_, from which later
 * commands take the clip name for their events.
 */
#include "platform/headless/headless_audio_out.h"

namespace ts {

void HeadlessAudioOut::Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) {
    events_.push_back({AudioOutEvent::Kind::Start, voice, clip->name, volume, loop});
    // Starting a voice that is already playing replaces its entry, with no Stop event in between.
    playing_[voice] = {clip->name, volume, loop};
}

void HeadlessAudioOut::SetVolume(VoiceId voice, float volume) {
    auto it = playing_.find(voice);
    // A command for a voice that is not playing is still recorded, with an empty clip name.
    std::string clip = it == playing_.end() ? std::string() : it->second.clip;
    events_.push_back({AudioOutEvent::Kind::SetVolume, voice, clip, volume});
    if (it != playing_.end()) it->second.volume = volume;
}

void HeadlessAudioOut::Stop(VoiceId voice) {
    auto it = playing_.find(voice);
    std::string clip = it == playing_.end() ? std::string() : it->second.clip;
    events_.push_back({AudioOutEvent::Kind::Stop, voice, clip});
    if (it != playing_.end()) playing_.erase(it);
}

}  // namespace ts
