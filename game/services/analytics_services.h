#pragma once

#include <memory>

#include "game/services/app_analytics_service.h"
#include "game/services/consent_platform.h"
#include "game/services/device_analytics_service.h"
#include "game/services/game_analytics_service.h"
#include "game/services/remote_config_service.h"

namespace ts {

// The analytics, remote configuration and consent services the game talks to. Each starts
// as the shipped local implementation; a platform or a test installs another in its place.
// What the game hands the three analytics services passes the ConsentGate first, so the
// services reached here hold it until the player's consent answer.
class AnalyticsServices {
  public:
    static GameAnalyticsService& GameAnalytics();
    static DeviceAnalyticsService& DeviceAnalytics();
    static AppAnalyticsService& AppAnalytics();
    static RemoteConfigService& RemoteConfig();
    static ConsentPlatform& Consent();

    static void Install(std::unique_ptr<GameAnalyticsService> service);
    static void Install(std::unique_ptr<DeviceAnalyticsService> service);
    static void Install(std::unique_ptr<AppAnalyticsService> service);
    static void Install(std::unique_ptr<RemoteConfigService> service);
    static void Install(std::unique_ptr<ConsentPlatform> service);
    // Fresh local implementations of all five, as at launch.
    static void UseLocal();
};

}  // namespace ts
