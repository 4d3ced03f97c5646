/*
 * Holds one replaceable set of ad services and hands out references to them. Mediation and the
 * second network are given out directly, while attribution is given out as a wrapper that passes
 * each record through ConsentGate first.
 */
#include "game/ads/ad_services.h"

#include "game/ads/local_attribution_tracker.h"
#include "game/ads/local_mediation_service.h"
#include "game/ads/local_second_network.h"
#include "game/services/consent_gate.h"

namespace ts {

namespace {

struct Installed {
    std::unique_ptr<MediationService> mediation = std::make_unique<LocalMediationService>();
    std::unique_ptr<SecondAdNetwork> secondNetwork = std::make_unique<LocalSecondNetwork>();
    std::unique_ptr<AttributionTracker> attribution = std::make_unique<LocalAttributionTracker>();
};

Installed& Current() {
    // Built on first use, with the local implementations as defaults.
    static Installed installed;
    return installed;
}

// The tracker collects what the player's ads earned: its records wait for the consent
// answer like the analytics services' (see ConsentGate).
class GatedAttributionTracker : public AttributionTracker {
  public:
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        // The record is copied because it may run after the caller's object is gone, and the
        // tracker is looked up when it runs.
        ConsentGate::Report([=] { Current().attribution->TrackAdRevenue(revenue); });
    }
};

}  // namespace

MediationService& AdServices::Mediation() {
    return *Current().mediation;
}

SecondAdNetwork& AdServices::SecondNetwork() {
    return *Current().secondNetwork;
}

AttributionTracker& AdServices::Attribution() {
    static GatedAttributionTracker gated;
    return gated;
}

void AdServices::Install(std::unique_ptr<MediationService> service) {
    // Destroys the previous service, so references obtained earlier dangle. The new one must not
    // be null, as the accessor dereferences it.
    Current().mediation = std::move(service);
}

void AdServices::Install(std::unique_ptr<SecondAdNetwork> service) {
    Current().secondNetwork = std::move(service);
}

void AdServices::Install(std::unique_ptr<AttributionTracker> service) {
    Current().attribution = std::move(service);
}

void AdServices::UseLocal() {
    Current() = Installed();
}

}  // namespace ts
