/*
 * Keeps the list of voices and reports their changes to the output device once a frame. Playing
 * and stopping only edit that list: a new voice is appended, a stopped one is flagged. Flush, run
 * in the EndOfFrame phase, then drops what no longer sounds and sends the device the matching
 * Start, SetVolume and Stop calls.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace ts {

namespace {
// Clip ends compare summed frame times; this absorbs their rounding so that a 0.5 s clip
// ends after exactly 30 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-6;

float HeardVolume(const AudioSource& source, float volumeScale) {
    // The scale has no upper limit: volume 0.5 with scale 3 gives 1.5, while a negative scale
    // gives silence.
    return std::clamp(source.volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f);
}
}  // namespace

void AudioSystem::SetOut(AudioOut* out) {
    if (out == out_) return;
    for (Voice& v : voices_) {
        if (v.heard && out_) out_->Stop(v.id);
        v.heard = false;
    }
    out_ = out;
}

void AudioSystem::Add(Voice voice) {
    voice.id = nextId_++;
    // The raw address is kept for comparing only; whether the source still exists is asked of the
    // Ref.
    voice.sourceIdentity = voice.source.Identity();
    voice.startTime = engine_.time();
    voices_.push_back(std::move(voice));
}

void AudioSystem::PlayMain(AudioSource& source, AudioClipPtr clip, bool loop) {
    for (Voice& v : voices_)
        if (v.main && v.sourceIdentity == &source) v.stopped = true;
    Add({.source = &source, .clip = std::move(clip), .loop = loop, .main = true});
}

void AudioSystem::PlayOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale) {
    Add({.source = &source, .clip = std::move(clip), .volumeScale = volumeScale});
}

void AudioSystem::Stop(const AudioSource& source) {
    for (Voice& v : voices_)
        if (v.sourceIdentity == &source) v.stopped = true;
}

bool AudioSystem::Sounding(const Voice& voice) const {
    if (voice.stopped || !voice.source) return false;
    return voice.loop || engine_.time() - voice.startTime + kTimeEpsilon < voice.clip->duration;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.sourceIdentity == &source && Sounding(v); });
}

size_t AudioSystem::voiceCount() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return Sounding(v); }));
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) Flush();
}

void AudioSystem::Flush() {
    std::vector<Voice> kept;
    kept.reserve(voices_.size());
    for (Voice& v : voices_) {
        // A voice that began and was stopped within one frame was never heard, so the device is
        // told nothing about it.
        if (!Sounding(v)) {
            // heard is set only after a Start on the current out_, and SetOut clears it, so out_
            // cannot be null here.
            if (v.heard) out_->Stop(v.id);
            continue;
        }
        if (out_) {
            float volume = HeardVolume(*v.source, v.volumeScale);
            if (!v.heard)
                out_->Start(v.id, v.clip, volume, v.loop);
            else if (volume != v.heardVolume)
                out_->SetVolume(v.id, volume);
            v.heard = true;
            v.heardVolume = volume;
        }
        kept.push_back(std::move(v));
    }
    voices_ = std::move(kept);
}

}  // namespace ts
