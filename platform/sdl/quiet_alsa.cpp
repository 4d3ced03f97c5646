#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace ts {

namespace {

// The printer ALSA calls; its C variadic signature is what snd_lib_error_set_handler takes.
extern "C" void IgnoreAlsaDiagnostic(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorPrinter = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorPrinter = int (*)(AlsaErrorPrinter);

}  // namespace

void QuietAlsaDiagnostics() {
    // SDL loads libasound itself at run time; the printer is the library's global state, so
    // setting it through our own handle reaches SDL's use too. The handle stays open for the
    // life of the process so the setting cannot be unloaded under SDL.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetAlsaErrorPrinter>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&IgnoreAlsaDiagnostic);
}

}  // namespace ts
