#pragma once

#include "game/services/device_analytics_service.h"

namespace ts {

// The shipped device-analytics service: every call is one line of the event log.
class LocalDeviceAnalytics : public DeviceAnalyticsService {
  public:
    void ReportEvent(const std::string& name, const std::string& jsonText) override;
    void ReportAdRevenue(const DeviceAdRevenue& revenue) override;
};

}  // namespace ts
