#include "game/audio/audio_source_check.h"

#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"

namespace ts {

namespace {

constexpr double kBurstLength = 3;
constexpr double kBurstGap = 30;

bool MusicIsOn() {
    return Prefs::GetInt("music", 0) == 0;
}

}  // namespace

void AudioSourceCheck::OnActivated() {
    audioSource = object().GetComponent<AudioSource>();
    ApplyMusicRule();
}

void AudioSourceCheck::ApplyMusicRule() {
    musicWasOn = MusicIsOn();
    if (!audioSource) return;
    if (!musicWasOn) {
        audioSource->volume = 0;
        return;
    }
    if (afterSsomeTime) {
        audioSource->volume = 0;
        Invoke("OpenMusic", time);
        return;
    }
    audioSource->volume = maxVolume;
    if (isAfter30Seconds) StartSequence(MusicBursts());
}

// The settings panel may switch music while this source plays: switching it off silences
// the source at once (and drops a pending start or the bursts), switching it back on starts
// the rule over as an activation would.
void AudioSourceCheck::OnUpdate() {
    if (!audioSource || MusicIsOn() == musicWasOn) return;
    if (musicWasOn) {
        Silence();
        musicWasOn = false;
    } else {
        ApplyMusicRule();
    }
}

void AudioSourceCheck::Silence() {
    CancelInvoke("OpenMusic");
    StopAllSequences();
    audioSource->volume = 0;
}

void AudioSourceCheck::OpenMusic() {
    if (audioSource && MusicIsOn()) audioSource->volume = maxVolume;
}

Sequence AudioSourceCheck::MusicBursts() {
    co_await Wait(kBurstLength);
    while (true) {
        audioSource->volume = 0;
        co_await Wait(kBurstGap);
        audioSource->volume = maxVolume;
        co_await Wait(kBurstLength);
    }
}

void AudioSourceCheck::Describe(Describer<AudioSourceCheck>& d) {
    d.Field("maxVolume", &AudioSourceCheck::maxVolume)
        .Field("isAfter30Seconds", &AudioSourceCheck::isAfter30Seconds)
        .Field("afterSsomeTime", &AudioSourceCheck::afterSsomeTime)
        .Field("time", &AudioSourceCheck::time)
        .Method("OpenMusic", &AudioSourceCheck::OpenMusic);
}

}  // namespace ts
