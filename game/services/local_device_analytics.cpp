/*
 * Writes device-analytics events and ad revenue to the local event log, one line per call. Errors
 * from EventLog::Append pass through to the caller.
 */
#include "game/services/local_device_analytics.h"

#include "game/services/event_log.h"

namespace ts {

namespace {
constexpr const char* kService = "device_analytics";
}  // namespace

void LocalDeviceAnalytics::ReportEvent(const std::string& name, const std::string& jsonText) {
    // jsonText is stored as a string, not parsed, so its own quotes are escaped in the file: the
    // text "lvl_3_start" with its quotes becomes "\"lvl_3_start\"".
    EventLog::Append(
        {{"service", kService}, {"type", "event"}, {"name", name}, {"json", jsonText}});
}

void LocalDeviceAnalytics::ReportAdRevenue(const DeviceAdRevenue& revenue) {
    EventLog::Append({{"service", kService},
                      {"type", "ad_revenue"},
                      {"revenue", revenue.revenue},
                      {"currency", revenue.currency},
                      {"ad_type", "rewarded_video"},
                      {"network", revenue.adNetwork},
                      {"ad_unit", revenue.adUnitIdentifier}});
}

}  // namespace ts
