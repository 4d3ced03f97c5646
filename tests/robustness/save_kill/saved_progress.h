#pragma once

#include <optional>
#include <string>

#include "engine/prefs/prefs_file.h"

namespace ts {

// What save number `n` of the kill driver writes, as the game's own saves do: the level and
// stage reached, the hints, the language, and a string whose length changes from save to
// save, so that a file cut short or two saves mixed cannot pass for either.
void SetProgress(int n);

// The save number `values` are wholly the progress of, if they are.
std::optional<int> ProgressIn(const PrefMap& values);

}  // namespace ts
