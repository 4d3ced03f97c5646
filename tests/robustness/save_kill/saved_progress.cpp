/*
 * Derives a whole set of prefs from one save number, so that a reader can take the number from
 * "Stage" and check the rest by deriving the set again.
 */
#include "tests/robustness/save_kill/saved_progress.h"

#include "engine/prefs/prefs.h"

namespace ts {

namespace {

// Padding up to 4 KiB, so that some saves need more than one write.
std::string Trail(int n) {
    return "save " + std::to_string(n) + " " + std::string(static_cast<std::size_t>(n % 4096), 'x');
}

PrefMap ProgressValues(int n) {
    return {{"Level", n % 37},
            {"Stage", n},
            {"Hints", n * 3},
            {"Language", std::string(n % 2 ? "Arabic" : "English")},
            {"Trail", Trail(n)}};
}

}  // namespace

void SetProgress(int n) {
    for (const auto& [key, value] : ProgressValues(n)) {
        if (const int* i = std::get_if<int>(&value))
            Prefs::SetInt(key, *i);
        else
            Prefs::SetString(key, std::get<std::string>(value));
    }
}

std::optional<int> ProgressIn(const PrefMap& values) {
    auto stage = values.find("Stage");
    if (stage == values.end() || !std::holds_alternative<int>(stage->second)) return std::nullopt;
    int n = std::get<int>(stage->second);
    // Comparing whole maps also refuses a missing, extra or stale key: Stage 5 needs Level 5,
    // Hints 15, Arabic and a trail ending in five x's.
    if (values != ProgressValues(n)) return std::nullopt;
    return n;
}

}  // namespace ts
