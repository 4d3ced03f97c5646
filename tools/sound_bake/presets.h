#pragma once

#include <string_view>
#include <vector>

#include "tools/sound_bake/synth.h"

namespace ts::bake {

// What a preset draws with: every tone it adds is shifted by the variant's pitch, and its
// noise comes from a generator seeded by the preset and the variant.
class EffectBuilder {
  public:
    EffectBuilder(std::vector<float>& buffer, std::uint32_t seed, float pitch)
        : buffer_(buffer), noise_(seed), pitch_(pitch) {}

    void Add(Tone tone);
    float Random(float lo, float hi) { return noise_.Range(lo, hi); }

  private:
    std::vector<float>& buffer_;
    Noise noise_;
    float pitch_;
};

// One clip family of sound effects.
struct Preset {
    std::string_view name;
    float duration;  // seconds
    float peak;      // peak level of the finished clip, below full scale
    void (*render)(EffectBuilder&);
};

const std::vector<Preset>& AllPresets();
const Preset* FindPreset(std::string_view name);

// The finished clip at kSampleRate. Variants 1, 2, … are the same design at other pitches and
// with other noise, so that a row of doors or a list of reactions need not sound alike.
std::vector<float> RenderPreset(const Preset& preset, int variant);

// The preset families, by the kind of sound they make.
void AddInterfacePresets(std::vector<Preset>& presets);
void AddWorldPresets(std::vector<Preset>& presets);
void AddBodyPresets(std::vector<Preset>& presets);

}  // namespace ts::bake
