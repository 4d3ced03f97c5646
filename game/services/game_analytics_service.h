#pragma once

#include <string>

#include "game/services/ad_records.h"

namespace ts {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show };

// The game-analytics service: level progression, named design events and ad events.
class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void DesignEvent(const std::string& eventName) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& sdkName,
                         const std::string& placement) = 0;
    // One impression of the mediation service's revenue feed, which this service is
    // subscribed to once the mediation service has started.
    virtual void ImpressionRevenue(const AdImpression& impression) = 0;
};

}  // namespace ts
