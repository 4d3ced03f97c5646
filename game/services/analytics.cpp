/*
 * Keeps one Analytics instance and starts the game-analytics service from it. A duplicate returns
 * before the start call, and the consent gate may hold that start back.
 */
#include "game/services/analytics.h"

#include "engine/core/describe.h"
#include "game/core/first_instance.h"
#include "game/services/analytics_services.h"
#include "game/services/service_call.h"

namespace ts {

Ref<Analytics> Analytics::instance;

void Analytics::OnCreated() {
    if (!KeepFirstInstance(instance, *this)) return;
    CallService([] { AnalyticsServices::GameAnalytics().Initialize(); });
}

void Analytics::Describe(Describer<Analytics>&) {}

}  // namespace ts
