#include "game/services/analytics.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "game/services/analytics_services.h"
#include "game/services/service_call.h"

namespace ts {

Ref<Analytics> Analytics::instance;

Analytics::~Analytics() {
    if (instance.Identity() == this) instance = nullptr;
}

void Analytics::OnCreated() {
    Engine& engine = Engine::Current();
    if (instance && instance.get() != this) {
        engine.Destroy(object());
        return;
    }
    instance = this;
    engine.KeepAcrossLoads(object());
    CallService([] { AnalyticsServices::GameAnalytics().Initialize(); });
}

void Analytics::Describe(Describer<Analytics>&) {}

}  // namespace ts
