#pragma once

#include <string>

namespace ts {

// The only kind of ad the game shows.
enum class AdType { RewardedVideo };

// One paid impression of a rewarded video, as the mediation service reports it.
struct AdImpression {
    double revenue = 0;  // US dollars
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
};

}  // namespace ts
