/*
 * Gathers the preset families into one list and turns a preset into a finished clip. Rendering
 * picks a pitch and a noise seed from the variant, lets the preset draw through an EffectBuilder,
 * then fades the ends and sets the level. The list is built once, on first use, so pointers into
 * it stay valid.
 */
#include "tools/sound_bake/presets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ts::bake {
namespace {

// Semitone offsets of the variants: alternating up and down, small steps first.
constexpr std::array<float, 12> kVariantSemitones = {0, 3, -2, 5, -4, 7, -5, 2, -3, 4, -1, 1};

// Mixes in the variant last, so variants 0 and 12, which share a pitch, still get different seeds.
std::uint32_t Seed(std::string_view name, int variant) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return (h ^ static_cast<std::uint32_t>(variant)) * 16777619u;
}

}  // namespace

void EffectBuilder::Add(Tone tone) {
    tone.freq *= pitch_;
    tone.freqEnd *= pitch_;
    // Filters move with the pitch, so a variant keeps its tone colour.
    tone.cutoff *= pitch_;
    tone.cutoffEnd *= pitch_;
    AddTone(buffer_, tone, noise_);
}

const std::vector<Preset>& AllPresets() {
    static const std::vector<Preset> presets = [] {
        std::vector<Preset> all;
        AddInterfacePresets(all);
        AddWorldPresets(all);
        AddBodyPresets(all);
        return all;
    }();
    return presets;
}

const Preset* FindPreset(std::string_view name) {
    const auto& all = AllPresets();
    auto it = std::find_if(all.begin(), all.end(), [&](const Preset& p) { return p.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::vector<float> RenderPreset(const Preset& preset, int variant) {
    std::vector<float> buffer(static_cast<std::size_t>(std::lround(preset.duration * kSampleRate)));
    const float semitones =
        kVariantSemitones[static_cast<std::size_t>(variant) % kVariantSemitones.size()];
    EffectBuilder builder(buffer, Seed(preset.name, variant), SemitoneRatio(semitones));
    preset.render(builder);
    FadeEnds(buffer);
    // Last, so that the fade cannot lower the finished peak.
    ScaleToPeak(buffer, preset.peak);
    return buffer;
}

}  // namespace ts::bake
