#pragma once

#include <cstdint>
#include <vector>

namespace ts::bake {

constexpr int kSampleRate = 44100;

// Deterministic white noise: the same seed gives the same sound on every build.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next();                     // uniform in [-1, 1)
    float Range(float lo, float hi);  // uniform in [lo, hi)

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// One sounding layer: an oscillator (or noise) with a pitch glide, an optional swept filter
// and an attack / exponential decay / release envelope. Every effect and every note of the
// music is a sum of these.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;      // seconds into the buffer
    float length = 0.1f;  // seconds
    float freq = 440;     // Hz at the start
    float freqEnd = 0;    // Hz at the end (exponential glide); 0 keeps freq
    float gain = 0.5f;
    float attack = 0.004f;  // linear rise, seconds
    float decay = 0;        // exponential fall time constant, seconds; 0 holds the level
    float release = 0.01f;  // linear fall to silence at the end, seconds
    float duty = 0.5f;      // pulse width of Square
    float vibratoHz = 0;
    float vibratoDepth = 0;  // semitones
    Filter filter = Filter::None;
    float cutoff = 1000;     // Hz at the start
    float cutoffEnd = 0;     // Hz at the end (exponential sweep); 0 keeps cutoff
    float resonance = 0.7f;  // filter Q
};

// Mixes the tone into the buffer; the part past the buffer's end is dropped.
void AddTone(std::vector<float>& buffer, const Tone& tone, Noise& noise);

// Scales the buffer so its peak is exactly `peak`. Throws std::runtime_error when silent.
void ScaleToPeak(std::vector<float>& buffer, float peak);

// Short fades at both ends, so that a clip never starts or stops with a click.
void FadeEnds(std::vector<float>& buffer);

float SemitoneRatio(float semitones);

// Equal temperament, A4 = MIDI note 69 = 440 Hz.
float MidiToHz(float note);

}  // namespace ts::bake
