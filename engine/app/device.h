#pragma once

#include <chrono>
#include <string>

namespace ts {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrier,    // mobile data
    ReachableViaLocalArea,  // Wi-Fi or cable
};

// The patterns of the platform's haptics facility.
enum class HapticPattern { RigidImpact, Success, Selection, Failure, Warning };

using WallClock = std::chrono::system_clock;

// The facts and services of the machine the game runs on, implemented by each platform.
// Low memory is not asked for: the platform reports it through Application::NotifyLowMemory.
class Device {
  public:
    virtual ~Device() = default;
    virtual int systemMemorySizeMB() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    // An http or https address, already checked, to hand to the system's opener as one
    // argument (never through a shell).
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void PlayHaptic(HapticPattern pattern) = 0;
    virtual WallClock::time_point Now() const = 0;
    // The player or the game asked to quit; the platform ends the run when it can.
    virtual void RequestQuit() = 0;
};

}  // namespace ts
