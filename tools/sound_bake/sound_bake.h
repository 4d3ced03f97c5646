#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_bake/clip_list.h"
#include "tools/sound_bake/wav.h"

namespace ts::bake {

struct SoundBakeOptions {
    std::filesystem::path clipList;
    std::filesystem::path outDir;  // clips and their index go to outDir/audio
    std::filesystem::path espeak = "espeak-ng";
};

// One line of audio/index.json; `file` is relative to the index's folder.
struct BakedClip {
    std::string name;
    double duration;
    std::string file;
};

PcmSound RenderClip(const ClipSource& clip, const std::filesystem::path& espeak,
                    const std::filesystem::path& workDir);

// Renders every clip of the list into outDir/audio, writes outDir/audio/index.json last (so
// a failed bake leaves no index that looks complete) and removes clips no longer listed.
// Errors name the list and the entry.
std::vector<BakedClip> BakeSounds(const SoundBakeOptions& options);

}  // namespace ts::bake
