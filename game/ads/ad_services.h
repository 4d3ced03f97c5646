#pragma once

#include <memory>

#include "game/ads/attribution_tracker.h"
#include "game/ads/mediation_service.h"
#include "game/ads/second_ad_network.h"

namespace ts {

// The ad services the game talks to. Each starts as the shipped local implementation; a
// platform or a test installs another in its place.
class AdServices {
  public:
    static MediationService& Mediation();
    static SecondAdNetwork& SecondNetwork();
    static AttributionTracker& Attribution();

    static void Install(std::unique_ptr<MediationService> service);
    static void Install(std::unique_ptr<SecondAdNetwork> service);
    static void Install(std::unique_ptr<AttributionTracker> service);
    // Fresh local implementations of all three, as at launch.
    static void UseLocal();
};

}  // namespace ts
