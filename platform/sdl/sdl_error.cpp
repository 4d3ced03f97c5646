/*
 * Throws with SDL's latest error text, so call it before another SDL call can replace that text.
 */
#include "platform/sdl/sdl_error.h"

#include <SDL.h>

#include <stdexcept>

namespace ts {

void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace ts
