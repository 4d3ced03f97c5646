#pragma once

#include "game/services/game_analytics_service.h"

namespace ts {

// The shipped game-analytics service: every call is one line of the event log.
class LocalGameAnalytics : public GameAnalyticsService {
  public:
    void Initialize() override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void DesignEvent(const std::string& eventName) override;
    void AdEvent(AdAction action, AdType type, const std::string& sdkName,
                 const std::string& placement) override;
    void ImpressionRevenue(const AdImpression& impression) override;
};

}  // namespace ts
