#pragma once

#include <string>

#include "engine/app/device.h"
#include "platform/sdl/address_opener.h"
#include "platform/sdl/sdl_haptics.h"

namespace ts {

// The machine the desktop game runs on: memory from SDL, reachability from the routing
// table (see route_table.h), addresses through xdg-open, haptics through SDL when a device
// has them, the system clock. A quit request is kept for the window's loop to act on.
class SdlDevice : public Device {
  public:
    int systemMemorySizeMB() const override;
    NetworkReachability internetReachability() const override;
    void OpenAddress(const std::string& address) override;
    void PlayHaptic(HapticPattern pattern) override;
    WallClock::time_point Now() const override { return WallClock::now(); }
    void RequestQuit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }
    const SdlHaptics& haptics() const { return haptics_; }

  private:
    AddressOpener opener_;
    SdlHaptics haptics_;
    bool quitRequested_ = false;
};

}  // namespace ts
