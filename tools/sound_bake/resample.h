#pragma once

#include <vector>

namespace ts::bake {

// Band-limited sample-rate conversion (windowed sinc), so that speech made at 22050 Hz plays
// at the game's rate without the metallic images of linear interpolation.
std::vector<float> Resample(const std::vector<float>& input, int fromRate, int toRate);

}  // namespace ts::bake
