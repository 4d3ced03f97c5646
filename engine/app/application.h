#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/app/device.h"

namespace ts {

class Object;

// The running application as game code sees it. Everything but the low-memory listeners
// asks the device the platform installed; asking with none installed is a programming error
// and throws std::logic_error.
class Application {
  public:
    // The platform's device, or null to remove it. The device must outlive its installation.
    static void SetDevice(Device* device);
    static Device* device();

    static int systemMemorySize();  // MB
    static NetworkReachability internetReachability();
    // Opens an http or https address in the system's browser. Anything else is refused with
    // a warning in the log, and false comes back.
    static bool OpenURL(std::string_view address);
    static void Quit();
    static WallClock::time_point Now();

    using ListenerId = std::uint64_t;
    // Runs `listener` on every low-memory notice. Given an owner, the listener ends by itself
    // when the owner is destroyed, so a script never hears one after its scene is gone.
    static ListenerId AddLowMemoryListener(std::function<void()> listener,
                                           const Object* owner = nullptr);
    static void RemoveLowMemoryListener(ListenerId id);
    // The platform's report that the system is short of memory.
    static void NotifyLowMemory();
};

struct Haptics {
    // One pulse of the pattern on the installed device.
    static void Play(HapticPattern pattern);
};

}  // namespace ts
