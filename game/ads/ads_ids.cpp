/*
 * Derives the stop preferences from system memory at creation, on a device only: 1024 MB sets
 * both, 1500 MB sets only "MaxAdStop", 3000 MB sets neither.
 */
#include "game/ads/ads_ids.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "game/core/first_instance.h"

namespace ts {

Ref<AdsIds> AdsIds::instance;

void AdsIds::OnCreated() {
    if (!KeepFirstInstance(instance, *this)) return;
    if (!Application::device()) return;
    int memoryMB = Application::systemMemorySize();
    if (memoryMB <= kSecondNetworkMinimumMB) Prefs::SetInt("AdsStop", 1);
    if (memoryMB <= kMediationMinimumMB) Prefs::SetInt("MaxAdStop", 1);
}

void AdsIds::Describe(Describer<AdsIds>&) {}

}  // namespace ts
