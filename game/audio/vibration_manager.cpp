#include "game/audio/vibration_manager.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace ts {

namespace {

HapticPattern PatternOf(VibrationType::vibType type) {
    switch (type) {
        case VibrationType::vibType::rigid:
            return HapticPattern::RigidImpact;
        case VibrationType::vibType::success:
            return HapticPattern::Success;
        case VibrationType::vibType::selection:
            return HapticPattern::Selection;
        case VibrationType::vibType::failure:
            return HapticPattern::Failure;
        case VibrationType::vibType::warning:
            return HapticPattern::Warning;
    }
    return HapticPattern::RigidImpact;
}

}  // namespace

VibrationManager::~VibrationManager() {
    // An engine torn down with its objects frees them without destroying them first; the
    // static handle must not outlive the memory it points at.
    if (Instance.Identity() == this) Instance = nullptr;
}

void VibrationManager::OnCreated() {
    if (Instance && Instance.get() != this) {
        Engine::Current().Destroy(object());
        return;
    }
    Instance = this;
}

void VibrationManager::Vibrate(VibrationType::vibType type, bool isLoop) {
    curVibType = type;
    isVibContinued = isLoop;
    StartSequence(VibrationPulse());
}

void VibrationManager::StopVibration() {
    isVibContinued = false;
}

// Vibration has no state of its own to switch off: every pulse reads "vibrations" first.
void VibrationManager::OffVibration() {}

Sequence VibrationManager::VibrationPulse() {
    co_await Wait(gapTime);
    if (Prefs::GetInt("vibrations", 0) != 0) co_return;
    Haptics::Play(PatternOf(curVibType));
    if (isVibContinued) StartSequence(VibrationPulse());
}

void VibrationManager::Describe(Describer<VibrationManager>& d) {
    d.Method("StopVibration", &VibrationManager::StopVibration)
        .Method("OffVibration", &VibrationManager::OffVibration);
}

}  // namespace ts
