#pragma once

#include <SDL.h>

#include "engine/app/device.h"

namespace ts {

// The first haptic device SDL knows (a rumble pad, a touch screen's motor), played as short
// rumbles: each pattern is a strength and a length. With no such device it does nothing.
// SDL's haptic subsystem is started here when it is not already.
class SdlHaptics {
  public:
    SdlHaptics();
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool available() const { return haptic_ != nullptr; }
    void Play(HapticPattern pattern);

  private:
    bool started_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace ts
