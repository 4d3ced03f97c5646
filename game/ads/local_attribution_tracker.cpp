/*
 * Writes one ad revenue record as a single event log line; source, revenue and currency go into it
 * unconditionally.
 */
#include "game/ads/local_attribution_tracker.h"

#include "game/services/event_log.h"

namespace ts {

void LocalAttributionTracker::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    EventLine line = {{"service", "attribution"},
                      {"type", "ad_revenue"},
                      {"source", revenue.source},
                      {"revenue", revenue.revenue},
                      {"currency", revenue.currency}};
    // An empty network or ad unit means not reported, so its key is left out.
    if (!revenue.network.empty()) line["network"] = revenue.network;
    if (!revenue.adUnit.empty()) line["ad_unit"] = revenue.adUnit;
    EventLog::Append(line);
}

}  // namespace ts
