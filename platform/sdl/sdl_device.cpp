/*
 * Answers the engine's device calls by passing them on to SDL, the routing table, the address
 * opener or the haptics, caching nothing.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include "platform/sdl/route_table.h"

namespace ts {

int SdlDevice::systemMemorySizeMB() const {
    return SDL_GetSystemRAM();
}

NetworkReachability SdlDevice::internetReachability() const {
    return ReadReachability();
}

void SdlDevice::OpenAddress(const std::string& address) {
    opener_.Open(address);
}

void SdlDevice::PlayHaptic(HapticPattern pattern) {
    haptics_.Play(pattern);
}

}  // namespace ts
