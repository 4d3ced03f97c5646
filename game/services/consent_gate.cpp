#include "game/services/consent_gate.h"

#include <vector>

#include "engine/core/engine.h"
#include "game/services/analytics_services.h"
#include "game/services/service_call.h"

namespace ts {

namespace {

// The reports of one launch that wait for the player's answer.
class HeldReports : public EngineSystem {
  public:
    explicit HeldReports(Engine&) {}

    std::vector<std::function<void()>> reports;
};

bool PlatformAwaitsAnswer() {
    ConsentRequirement requirement = ConsentRequirement::Unknown;
    CallService([&] { requirement = AnalyticsServices::Consent().ConsentStatus(); });
    return requirement == ConsentRequirement::Required ||
           requirement == ConsentRequirement::Unknown;
}

void Release(bool send) {
    if (!Engine::HasCurrent()) return;
    // Taken out first: a report sent now may raise another, which must not join the old ones.
    std::vector<std::function<void()>> held;
    held.swap(Engine::Current().System<HeldReports>().reports);
    if (!send) return;
    for (std::function<void()>& report : held) CallService(report);
}

}  // namespace

void ConsentGate::Report(std::function<void()> report) {
    if (!Engine::HasCurrent()) {
        // No launch to hold it for: it goes out only where nobody needs to be asked.
        if (!PlatformAwaitsAnswer()) CallService(report);
        return;
    }
    std::vector<std::function<void()>>& held = Engine::Current().System<HeldReports>().reports;
    if (held.empty() && !PlatformAwaitsAnswer()) {
        report();
        return;
    }
    held.push_back(std::move(report));
}

void ConsentGate::Answered(bool accepted) {
    Release(accepted);
}

void ConsentGate::NotAsked() {
    Release(true);
}

}  // namespace ts
