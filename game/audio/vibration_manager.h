#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "game/audio/vibration_type.h"

namespace ts {

template <class T>
class Describer;

// Plays one haptic pulse after a short gap, or keeps pulsing every gap until stopped. The
// first live instance is the one everybody reaches; a later one removes its own object.
class VibrationManager : public Script {
  public:
    // The live instance; null before one is created and once its object is destroyed.
    static inline Ref<VibrationManager> Instance;

    ~VibrationManager() override;

    void Vibrate(VibrationType::vibType type, bool isLoop);
    // A repetition ends after the pulse already waiting.
    void StopVibration();
    void OffVibration();

    void OnCreated() override;

    static void Describe(Describer<VibrationManager>& d);

  private:
    Sequence VibrationPulse();

    VibrationType::vibType curVibType = VibrationType::vibType::rigid;
    float gapTime = 0.08f;
    bool isVibContinued = false;
};

}  // namespace ts
