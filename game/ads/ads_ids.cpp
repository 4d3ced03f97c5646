#include "game/ads/ads_ids.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace ts {

Ref<AdsIds> AdsIds::instance;

AdsIds::~AdsIds() {
    if (instance.Identity() == this) instance = nullptr;
}

void AdsIds::OnCreated() {
    Engine& engine = Engine::Current();
    if (instance && instance.get() != this) {
        engine.Destroy(object());
        return;
    }
    instance = this;
    engine.KeepAcrossLoads(object());
    if (!Application::device()) return;
    int memoryMB = Application::systemMemorySize();
    if (memoryMB <= kSecondNetworkMinimumMB) Prefs::SetInt("AdsStop", 1);
    if (memoryMB <= kMediationMinimumMB) Prefs::SetInt("MaxAdStop", 1);
}

void AdsIds::Describe(Describer<AdsIds>&) {}

}  // namespace ts
