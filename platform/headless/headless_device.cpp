/*
 * Supplies the fixed default start of the clock and passes a simulated low-memory warning to
 * Application.
 */
#include "platform/headless/headless_device.h"

#include "engine/app/application.h"

namespace ts {

WallClock::time_point HeadlessDevice::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2025} / January / 1};
}

void HeadlessDevice::FireLowMemory() {
    Application::NotifyLowMemory();
}

}  // namespace ts
