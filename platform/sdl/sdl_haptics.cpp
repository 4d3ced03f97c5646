/*
 * Opens the first haptic device at construction and plays patterns on it as timed rumbles. A null
 * device pointer stands for every kind of setup failure, and Play then returns at once.
 */
#include "platform/sdl/sdl_haptics.h"

namespace ts {

namespace {

struct Rumble {
    float strength;  // 0 to 1
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::RigidImpact:
            return {0.9f, 25};
        case HapticPattern::Success:
            return {0.6f, 80};
        case HapticPattern::Selection:
            return {0.3f, 15};
        case HapticPattern::Failure:
            return {1.0f, 160};
        case HapticPattern::Warning:
            return {0.8f, 110};
    }
    // Reached by a value that none of the cases names.
    return {0.5f, 30};
}

}  // namespace

SdlHaptics::SdlHaptics() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        // Remembered so that the destructor quits the subsystem just when this object started it.
        started_ = true;
    }
    if (SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    // A device that cannot do simple rumbles is closed again and treated as absent.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlHaptics::~SdlHaptics() {
    // The device is closed while its subsystem is still running.
    if (haptic_) SDL_HapticClose(haptic_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticPattern pattern) {
    if (!haptic_) return;
    Rumble rumble = RumbleOf(pattern);
    SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.milliseconds);
}

}  // namespace ts
