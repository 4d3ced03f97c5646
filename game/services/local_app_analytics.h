#pragma once

#include "game/services/app_analytics_service.h"

namespace ts {

// The shipped app-analytics service: always available, and every call that reports
// something is one line of the event log.
class LocalAppAnalytics : public AppAnalyticsService {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSignUpMethod(const std::string& method) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
};

}  // namespace ts
