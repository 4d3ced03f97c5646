#pragma once

#include <string>

namespace ts {

// One ad revenue record of the attribution tracker. `network` and `adUnit` are empty when
// the reporting network does not give them.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
};

// The attribution tracker, which records what the ads earned.
class AttributionTracker {
  public:
    virtual ~AttributionTracker() = default;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace ts
