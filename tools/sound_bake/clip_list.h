#pragma once

#include <string>
#include <vector>

#include "tools/sound_bake/espeak_voice.h"

namespace ts::bake {

// One entry of the clip source list: a named clip and what makes its sound.
struct ClipSource {
    enum class Kind { Effect, Voice, Music };

    std::string name;  // kept exactly as written; the game may show it as a subtitle
    Kind kind = Kind::Effect;
    std::string preset;  // Effect: preset family
    int variant = 0;     // Effect: 0 is the design itself, 1, 2, … vary it
    VoiceLine voice;     // Voice
    std::string music;   // Music: track name
};

// Parses the clip list (JSON, comments allowed):
//   [ {"name": "Pick Up", "preset": "pickup", "variant": 2},
//     {"name": "Intro Level 1", "voice": "Tie everything together!", "speaker": "en-us+f3",
//      "pitch": 60, "speed": 150},
//     {"name": "Music", "music": "main"} ]
// Every entry names exactly one of preset, voice or music; unknown keys, unknown presets or
// tracks and repeated names fail with "<label>: entry N "name": what is wrong".
std::vector<ClipSource> ParseClipList(const std::string& text, const std::string& label);

}  // namespace ts::bake
