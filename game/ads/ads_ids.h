#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Switches the ad networks off on devices with little memory, before they start: at most
// kSecondNetworkMinimumMB stops the second network ("AdsStop" = 1), at most
// kMediationMinimumMB stops the mediation service ("MaxAdStop" = 1). Neither is ever
// cleared. Persists across scene loads; a later instance destroys its own scene object.
class AdsIds : public Script {
  public:
    static constexpr int kSecondNetworkMinimumMB = 1024;
    static constexpr int kMediationMinimumMB = 2048;

    static Ref<AdsIds> instance;

    void OnCreated() override;

    static void Describe(Describer<AdsIds>& d);
};

}  // namespace ts
