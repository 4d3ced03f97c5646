#include "game/services/analytics_services.h"

#include "game/services/local_app_analytics.h"
#include "game/services/local_consent_platform.h"
#include "game/services/local_device_analytics.h"
#include "game/services/local_game_analytics.h"
#include "game/services/local_remote_config.h"

namespace ts {

namespace {

struct Installed {
    std::unique_ptr<GameAnalyticsService> gameAnalytics = std::make_unique<LocalGameAnalytics>();
    std::unique_ptr<DeviceAnalyticsService> deviceAnalytics =
        std::make_unique<LocalDeviceAnalytics>();
    std::unique_ptr<AppAnalyticsService> appAnalytics = std::make_unique<LocalAppAnalytics>();
    std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<LocalRemoteConfig>();
    std::unique_ptr<ConsentPlatform> consent = std::make_unique<LocalConsentPlatform>();
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

GameAnalyticsService& AnalyticsServices::GameAnalytics() {
    return *Current().gameAnalytics;
}

DeviceAnalyticsService& AnalyticsServices::DeviceAnalytics() {
    return *Current().deviceAnalytics;
}

AppAnalyticsService& AnalyticsServices::AppAnalytics() {
    return *Current().appAnalytics;
}

RemoteConfigService& AnalyticsServices::RemoteConfig() {
    return *Current().remoteConfig;
}

ConsentPlatform& AnalyticsServices::Consent() {
    return *Current().consent;
}

void AnalyticsServices::Install(std::unique_ptr<GameAnalyticsService> service) {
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
    Current() = Installed();
}

}  // namespace ts
