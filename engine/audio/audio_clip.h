#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace ts {

// One sound as scene data names it. The name is kept exactly as written, spaces and script
// included: a level shows a clip's name as a subtitle.
struct AudioClip {
    std::string name;
    double duration = 0;           // seconds; what "playing" is judged by, in game time
    std::vector<float> samples{};  // mono, in [-1, 1]; empty when no device needs them
    int sampleRate = 44100;
    std::filesystem::path file{};  // where a device finds the samples; empty if nowhere
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Scene data names a clip of the AudioLibrary, or null for none.
template <>
struct FieldCodec<AudioClipPtr> {
    static std::string Name() { return "clip name"; }
    static void Read(const Json& v, AudioClipPtr& out, LoadContext& ctx);
};

}  // namespace ts
