/*
 * Builds sound by adding tones to a shared buffer of floats. For each sample a tone takes its
 * gliding pitch, advances an oscillator, passes the result through an optional filter and scales
 * it by gain and envelope. Phase and filter memory belong to one tone, while the noise generator
 * is passed in and keeps its state between tones, so the order of noise layers affects the result.
 * Levels may exceed 1 while mixing; ScaleToPeak brings them to the wanted peak.
 */
#include "tools/sound_bake/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ts::bake {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Removes the step discontinuity of naive square and saw waves, which would otherwise alias
// into audible whistles at high pitches.
float PolyBlep(float phase, float step) {
    // Just after the jump, t runs from 0 to 1 and the correction from -1 to 0. A saw at phase 0
    // becomes -1 - (-1) = 0, the middle of its jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float step, float duty, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, step);
            // The falling edge lies at duty, so the phase is shifted to put that edge at 0, and
            // the correction is subtracted because the jump goes down.
            float shifted = phase - duty;
            if (shifted < 0) shifted += 1.0f;
            v -= PolyBlep(shifted, step);
            return v;
        }
        case Wave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, step);
        case Wave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps.
class StateVariableFilter {
  public:
    float Process(float x, Filter mode, float cutoff, float q) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is capped at
        // 45% of it, 19845 Hz.
        const float g = std::tan(std::numbers::pi_v<float> * std::min(cutoff, 0.45f * kSampleRate) /
                                 kSampleRate);
        const float k = 1.0f / std::max(q, 0.1f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float v3 = x - ic2_;
        const float v1 = a1 * ic1_ + g * a1 * v3;
        const float v2 = ic2_ + g * v1;
        // The two state values carry over to the next sample, so samples must be passed in order
        // and each tone needs its own filter.
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (mode) {
            case Filter::LowPass:
                return v2;
            case Filter::BandPass:
                return v1;
            case Filter::HighPass:
                return x - k * v1 - v2;
            case Filter::None:
                break;
        }
        return x;
    }

  private:
    float ic1_ = 0, ic2_ = 0;
};

float Glide(float from, float to, float t) {
    // An end of 0 means no glide, and it would otherwise pull the value to 0. The ratio also needs
    // a positive start.
    if (to <= 0 || to == from) return from;
    return from * std::pow(to / from, t);
}

float Envelope(const Tone& tone, float t) {
    float level = 1.0f;
    if (tone.attack > 0 && t < tone.attack) level = t / tone.attack;
    // Decay counts from the end of the attack, where its factor is 1, so the level does not jump.
    // Overlapping stages multiply.
    if (tone.decay > 0 && t > tone.attack) level *= std::exp(-(t - tone.attack) / tone.decay);
    const float left = tone.length - t;
    if (tone.release > 0 && left < tone.release) level *= std::max(0.0f, left / tone.release);
    return level;
}

}  // namespace

float Noise::Next() {
    // A state of 0 would stay 0 forever, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

float Noise::Range(float lo, float hi) {
    return lo + (Next() + 1.0f) * 0.5f * (hi - lo);
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

float MidiToHz(float note) {
    return 440.0f * SemitoneRatio(note - 69.0f);
}

void AddTone(std::vector<float>& buffer, const Tone& tone, Noise& noise) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.length * kSampleRate));
    if (first >= buffer.size() || count == 0) return;
    const std::size_t end = std::min(buffer.size(), first + count);
    StateVariableFilter filter;
    float phase = 0;
    for (std::size_t i = first; i < end; ++i) {
        const float t = static_cast<float>(i - first) / kSampleRate;
        const float along = t / tone.length;
        float freq = Glide(tone.freq, tone.freqEnd, along);
        if (tone.vibratoDepth > 0) {
            freq *= SemitoneRatio(tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        // A step of at most 0.5 means one subtraction is enough to bring the phase back below 1.
        const float step = std::min(freq / kSampleRate, 0.5f);
        float v = Oscillator(tone.wave, phase, step, tone.duty, noise);
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        if (tone.filter != Filter::None) {
            v = filter.Process(v, tone.filter, Glide(tone.cutoff, tone.cutoffEnd, along),
                               tone.resonance);
        }
        buffer[i] += v * tone.gain * Envelope(tone, t);
    }
}

void ScaleToPeak(std::vector<float>& buffer, float peak) {
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // An empty buffer ends here too, and the division below is kept away from zero.
    if (loudest < 1e-6f) throw std::runtime_error("the sound is silent");
    const float scale = peak / loudest;
    for (float& s : buffer) s *= scale;
}

void FadeEnds(std::vector<float>& buffer) {
    // This is 66 samples, about 1.5 ms. The quarter limit keeps the two fades apart in very short
    // buffers.
    const std::size_t fade = std::min<std::size_t>(buffer.size() / 4, kSampleRate * 3 / 2000);
    const std::size_t n = buffer.size();
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        buffer[i] *= gain;
        buffer[n - 1 - i] *= gain;
    }
}

}  // namespace ts::bake
