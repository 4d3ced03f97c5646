#pragma once

#include <string>

namespace ts {

// How all game code sends its game-analytics events. Every design event is copied to the
// device-analytics service. A failing service is ignored: the game never waits for, nor
// hears back from, its analytics. Callers pass `level` as "lvl_" + the level index.
class GA_Aanalytics {
  public:
    GA_Aanalytics() = delete;

    // Progression start of `level`, then the design event `level` + "_start".
    static void GA_LevelStartEvent(const std::string& level);
    // Stores `level` + "_completed" = 1, sends the progression complete of `level`, then
    // the design event `level` + "_comp".
    static void GA_LevelCompleteEvent(const std::string& level);
    // Progression fail of `level`, then the design event `level` + "_fail".
    static void GA_LevelFailEvent(const std::string& level);
    // The design event `eventName`, then the device-analytics event "GameData" whose JSON
    // text is the name in double quotes.
    static void GA_CustomDesingEvent(const std::string& eventName);
    // A rewarded video was shown by the ad network whose SDK name is given (a setting of
    // that network), at the placement "Rewarded".
    static void GA_RewardedAdShowEvent(const std::string& sdkName);
};

}  // namespace ts
