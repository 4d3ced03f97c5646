#pragma once

#include <string_view>
#include <vector>

namespace ts::bake {

// A background track that loops without a seam: the last sample runs on into the first.
struct MusicTrack {
    std::string_view name;
    std::vector<float> (*render)();
};

const std::vector<MusicTrack>& AllMusic();
const MusicTrack* FindMusic(std::string_view name);

}  // namespace ts::bake
