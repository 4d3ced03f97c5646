#pragma once

#include <string>

#include "game/services/ad_records.h"

namespace ts {

// What one paid rewarded impression earned, as the device-analytics service records it.
struct DeviceAdRevenue {
    double revenue = 0;
    std::string currency;
    AdType adType = AdType::RewardedVideo;
    std::string adNetwork;
    std::string adUnitIdentifier;
};

// The device-analytics service: a copy of every design event and the ad revenue records.
class DeviceAnalyticsService {
  public:
    virtual ~DeviceAnalyticsService() = default;
    virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
    virtual void ReportAdRevenue(const DeviceAdRevenue& revenue) = 0;
};

}  // namespace ts
