#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;

class Transform;

// Shakes a camera on request. While it is active it owns the camera's local position: at
// rest it puts the camera back where it was at the start, every frame.
class CameraShake : public AbstractSingleton<CameraShake> {
  public:
    // The main camera's when not set.
    Ref<Transform> cameraTransform;
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.5f;
    // How fast the remaining shake time runs down: 2 halves a shake.
    float dampingSpeed = 1;

    // Starts a shake of the full duration, also during one.
    void TriggerShake();

    void OnFirstFrame() override;
    void OnUpdate() override;

    static void Describe(Describer<CameraShake>& d);

  private:
    Vec3 initialPosition;
    float shakeElapsedTime = 0;
};

}  // namespace ts
