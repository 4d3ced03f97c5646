/*
 * Turns the source's own state into requests to the engine's AudioSystem, which holds the voices;
 * the source itself keeps none. Starting needs a running engine and passes through CanPlay, while
 * stopping and asking manage without one. The activation and enabling hooks stop the sounds or,
 * with playOnActivate, start the clip again.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"

namespace ts {

bool AudioSource::CanPlay() const {
    return enabled() && object().activeInHierarchy();
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    Engine::Current().System<AudioSystem>().PlayMain(*this, clip, loop);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    Engine::Current().System<AudioSystem>().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    // Deactivation also ends up here, when there may be no engine or no audio system; nothing can
    // be sounding then, so the call does nothing.
    if (!Engine::HasCurrent()) return;
    if (AudioSystem* audio = Engine::Current().FindSystem<AudioSystem>()) audio->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!Engine::HasCurrent()) return false;
    const AudioSystem* audio = Engine::Current().FindSystem<AudioSystem>();
    return audio && audio->IsPlaying(*this);
}

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::OnEnabledChanged() {
    if (!enabled())
        Stop();
    else if (playOnActivate)
        Play();
}

void AudioSource::Describe(Describer<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnActivate", &AudioSource::playOnActivate)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace ts
