#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ts::bake {

struct VoiceLine {
    std::string text;
    std::string speaker = "en-us";  // an espeak-ng voice, e.g. "en-us+f3" for a woman
    int pitch = 50;                 // 0 to 99
    int speed = 160;                // words per minute
};

// Speaks the line with the espeak-ng program (run directly with an argument vector, never
// through a shell, so any text is safe) and returns it at kSampleRate, with the silence
// around it trimmed and its level set. `workDir` holds espeak-ng's files while it runs.
// Throws std::runtime_error with espeak-ng's own complaint when it fails.
std::vector<float> SpeakLine(const std::filesystem::path& espeak, const VoiceLine& line,
                             const std::filesystem::path& workDir);

}  // namespace ts::bake
