/*
 * Turns each analytics call into one EventLog entry under the same service name. Nothing is kept
 * between calls: Initialize only logs that it was called, and the other methods work the same
 * whether or not it was.
 */
#include "game/services/local_game_analytics.h"

#include "game/services/event_log.h"

namespace ts {

namespace {

constexpr const char* kService = "game_analytics";

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value outside the three enumerators, since the switch returns for each of
    // them; such a value is logged as a start.
    return "start";
}

}  // namespace

void LocalGameAnalytics::Initialize() {
    EventLog::Append({{"service", kService}, {"type", "initialize"}});
}

void LocalGameAnalytics::ProgressionEvent(ProgressionStatus status,
                                          const std::string& progression) {
    EventLog::Append({{"service", kService},
                      {"type", "progression"},
                      {"status", StatusName(status)},
                      {"name", progression}});
}

void LocalGameAnalytics::DesignEvent(const std::string& eventName) {
    EventLog::Append({{"service", kService}, {"type", "design"}, {"name", eventName}});
}

// The unnamed action and type are not read. A new enumerator in either needs a mapping here, or it
// would be logged as a shown rewarded video.
void LocalGameAnalytics::AdEvent(AdAction, AdType, const std::string& sdkName,
                                 const std::string& placement) {
    // Both enums have a single value so far.
    EventLog::Append({{"service", kService},
                      {"type", "ad"},
                      {"action", "show"},
                      {"ad_type", "rewarded_video"},
                      {"sdk", sdkName},
                      {"placement", placement}});
}

void LocalGameAnalytics::ImpressionRevenue(const AdImpression& impression) {
    EventLog::Append({{"service", kService},
                      {"type", "impression"},
                      {"network", impression.networkName},
                      {"ad_unit", impression.adUnitIdentifier},
                      {"ad_format", impression.adFormat},
                      {"revenue", impression.revenue}});
}

}  // namespace ts
