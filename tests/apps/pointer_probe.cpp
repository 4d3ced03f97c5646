/*
 * Stores pointer events in the order they arrive, each with its kind and its screen and world
 * positions, for tests to count or inspect. A press also writes a log line.
 */
#include "tests/apps/pointer_probe.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "tests/sample/scripts/register_sample.h"

namespace ts {

void PointerProbe::OnPointerPressed(const PointerEvent& e) {
    Record("press", e);
    Log::Info("probe pressed");
}

void PointerProbe::Record(const std::string& kind, const PointerEvent& e) {
    events.push_back({kind, e.screenPosition, e.worldPosition.xy()});
}

int PointerProbe::Count(const std::string& kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const Event& e) { return e.kind == kind; }));
}

void PointerProbe::Describe(Describer<PointerProbe>&) {}

void RegisterAppTestTypes() {
    RegisterSampleTypes();
    // Looked up first, so that calling this from several tests registers the probe once.
    if (!TypeRegistry::Instance().Find("PointerProbe"))
        TypeRegistry::Instance().Register<PointerProbe>("PointerProbe");
}

}  // namespace ts
