#pragma once

#include <string>

#include "game/ads/ads_manager.h"
#include "game/ads/second_network_adapter.h"
#include "tests/game/services/services_scene.h"

namespace ts {

// The video service as a scene holds it: the memory check, the manager and the second
// network's adapter on the manager's object, with its loading overlay below it.
inline constexpr const char* kAdsObjects = R"(
    { "name": "AdsIds", "scripts": [ { "type": "AdsIds" } ] },
    { "name": "Ads",
      "scripts": [
        { "type": "AdsManager", "maxSdkKey": "key-123", "RewardedAdUnitId_Android": "unit-main",
          "sdkName": "MainSdk", "adPlatformName": "MainPlatform",
          "attributionSource": "main_source", "LoadingPanel": "Loading" },
        { "type": "SecondNetworkAdapter", "rewardedUnitId": "unit-second",
          "testUnitId": "unit-test", "sdkName": "SecondSdk", "adPlatformName": "SecondPlatform",
          "attributionSource": "second_source", "networkLabel": "second_label" } ],
      "children": [ { "name": "Loading" } ] })";

class AdsScene : public ServicesScene {
  protected:
    // Builds the service on a device with `memoryMB` and runs until both networks have
    // started and loaded (where they may).
    void StartAds(int memoryMB = 4096, const std::string& extraObjects = "") {
        runner().device().SetMemorySize(memoryMB);
        Build(std::string(kAdsObjects) + extraObjects);
        runner().StepFrames(3);
    }
    static AdsManager& Ads() { return *AdsManager::instance; }
    // A request whose handler counts the rewards.
    void Request() {
        Ads().ShowRewardedAd([this] { ++rewards; });
    }

    int rewards = 0;
};

}  // namespace ts
