/*
 * Holds the current implementation of each service and hands the game references to them. The
 * three analytics services are reached through gated wrappers, which pack a call into a closure
 * and give it to ConsentGate::Report, while remote configuration and consent are returned
 * directly. A closure looks up the installed service when it runs, so Install can replace an
 * implementation without the wrappers changing. The gate in turn asks the consent service from
 * here whether an answer is still awaited.
 */
#include "game/services/analytics_services.h"

#include "game/services/consent_gate.h"
#include "game/services/local_app_analytics.h"
#include "game/services/local_consent_platform.h"
#include "game/services/local_device_analytics.h"
#include "game/services/local_game_analytics.h"
#include "game/services/local_remote_config.h"

namespace ts {

namespace {

// Owns one implementation per service. The default member initializers create the local ones, so a
// newly constructed Installed is a complete local set.
struct Installed {
    std::unique_ptr<GameAnalyticsService> gameAnalytics = std::make_unique<LocalGameAnalytics>();
    std::unique_ptr<DeviceAnalyticsService> deviceAnalytics =
        std::make_unique<LocalDeviceAnalytics>();
    std::unique_ptr<AppAnalyticsService> appAnalytics = std::make_unique<LocalAppAnalytics>();
    std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<LocalRemoteConfig>();
    std::unique_ptr<ConsentPlatform> consent = std::make_unique<LocalConsentPlatform>();
};

// Built on first use, so code that runs during static initialization can already reach the
// services.
Installed& Current() {
    static Installed installed;
    return installed;
}

// What the game hands the three analytics services goes through the consent gate; a held
// report reaches whichever service is installed when it goes out.

class GatedGameAnalytics : public GameAnalyticsService {
  public:
    void Initialize() override {
        ConsentGate::Report([] { Current().gameAnalytics->Initialize(); });
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override {
        // The closure copies its arguments, including the strings passed by reference, because a
        // held report runs after the caller has returned and its own strings may be gone.
        ConsentGate::Report(
            [=] { Current().gameAnalytics->ProgressionEvent(status, progression); });
    }
    void DesignEvent(const std::string& eventName) override {
        ConsentGate::Report([=] { Current().gameAnalytics->DesignEvent(eventName); });
    }
    void AdEvent(AdAction action, AdType type, const std::string& sdkName,
                 const std::string& placement) override {
        ConsentGate::Report(
            [=] { Current().gameAnalytics->AdEvent(action, type, sdkName, placement); });
    }
    void ImpressionRevenue(const AdImpression& impression) override {
        ConsentGate::Report([=] { Current().gameAnalytics->ImpressionRevenue(impression); });
    }
};

class GatedDeviceAnalytics : public DeviceAnalyticsService {
  public:
    void ReportEvent(const std::string& name, const std::string& jsonText) override {
        ConsentGate::Report([=] { Current().deviceAnalytics->ReportEvent(name, jsonText); });
    }
    void ReportAdRevenue(const DeviceAdRevenue& revenue) override {
        ConsentGate::Report([=] { Current().deviceAnalytics->ReportAdRevenue(revenue); });
    }
};

// The dependency check collects nothing, and the consent is the player's answer itself:
// both go straight through.
class GatedAppAnalytics : public AppAnalyticsService {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        // The callback is moved on to the service, which may call it on another thread, so it must
        // not assume the caller's thread.
        Current().appAnalytics->CheckAndFixDependencies(std::move(done));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        // The switch is queued like an event, so held calls keep their order: a switch made before
        // an event also goes out before it.
        ConsentGate::Report(
            [=] { Current().appAnalytics->SetAnalyticsCollectionEnabled(enabled); });
    }
    void SetSignUpMethod(const std::string& method) override {
        ConsentGate::Report([=] { Current().appAnalytics->SetSignUpMethod(method); });
    }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        ConsentGate::Report([=] { Current().appAnalytics->LogEvent(name, parameters); });
    }
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override {
        Current().appAnalytics->SetConsent(consent);
    }
};

}  // namespace

GameAnalyticsService& AnalyticsServices::GameAnalytics() {
    // The wrapper has no state and lives until the program ends, so a reference to it stays valid
    // across Install and UseLocal. The other two analytics accessors work the same way.
    static GatedGameAnalytics gated;
    return gated;
}

DeviceAnalyticsService& AnalyticsServices::DeviceAnalytics() {
    static GatedDeviceAnalytics gated;
    return gated;
}

AppAnalyticsService& AnalyticsServices::AppAnalytics() {
    static GatedAppAnalytics gated;
    return gated;
}

RemoteConfigService& AnalyticsServices::RemoteConfig() {
    // This is the installed object itself, not a wrapper. The reference dangles once Install or
    // UseLocal replaces the service, so fetch it again rather than keep it. The same holds for
    // Consent.
    return *Current().remoteConfig;
}

ConsentPlatform& AnalyticsServices::Consent() {
    return *Current().consent;
}

void AnalyticsServices::Install(std::unique_ptr<GameAnalyticsService> service) {
    // Takes ownership and destroys the previous service at once. The new one must not be null,
    // since the wrappers and accessors dereference it unchecked; this applies to each Install
    // overload.
    Current().gameAnalytics = std::move(service);
}

void AnalyticsServices::Install(std::unique_ptr<DeviceAnalyticsService> service) {
    Current().deviceAnalytics = std::move(service);
}

void AnalyticsServices::Install(std::unique_ptr<AppAnalyticsService> service) {
    Current().appAnalytics = std::move(service);
}

void AnalyticsServices::Install(std::unique_ptr<RemoteConfigService> service) {
    Current().remoteConfig = std::move(service);
}

void AnalyticsServices::Install(std::unique_ptr<ConsentPlatform> service) {
    Current().consent = std::move(service);
}

void AnalyticsServices::UseLocal() {
    // Move-assigns a new set over the old one, which destroys all five earlier services. Reports
    // held by the consent gate are not touched and later go to the new services.
    Current() = Installed();
}

}  // namespace ts
