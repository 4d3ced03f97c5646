#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ts {

// What the app-analytics service's check of its own dependencies found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

// The app-analytics service: app events with parameters, and the player's consent.
class AppAnalyticsService {
  public:
    virtual ~AppAnalyticsService() = default;
    // `done` may be called on another thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The standard user property that tells how the player signed up.
    virtual void SetSignUpMethod(const std::string& method) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<EventParameter>& parameters) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
};

}  // namespace ts
