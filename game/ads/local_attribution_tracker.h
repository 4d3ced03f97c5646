#pragma once

#include "game/ads/attribution_tracker.h"

namespace ts {

// The shipped attribution tracker: every record is one line of the event log.
class LocalAttributionTracker : public AttributionTracker {
  public:
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
};

}  // namespace ts
