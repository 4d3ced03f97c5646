/*
 * Offsets a transform by a random vector each frame while a countdown runs, and otherwise holds it
 * at its rest position. The first frame fixes the transform and that position, TriggerShake only
 * refills the countdown, and OnUpdate does all the moving.
 */
#include "game/display/camera_shake.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"

namespace ts {

namespace {

Vec3 RandomInsideUnitSphere() {
    // Points drawn in the cube are rejected outside the sphere, which favours no direction; about
    // half pass.
    while (true) {
        Vec3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}

}  // namespace

void CameraShake::OnFirstFrame() {
    if (!cameraTransform)
        if (Camera* camera = Camera::Main()) cameraTransform = &camera->transform();
    if (cameraTransform) initialPosition = cameraTransform->localPosition();
}

void CameraShake::OnUpdate() {
    Transform* camera = cameraTransform.get();
    if (!camera) return;
    if (shakeElapsedTime > 0) {
        camera->SetLocalPosition(initialPosition + RandomInsideUnitSphere() * shakeMagnitude);
        // Real shake time is shakeDuration / dampingSpeed; a dampingSpeed of 0 would never end it.
        shakeElapsedTime -= Time::deltaTime() * dampingSpeed;
    } else {
        shakeElapsedTime = 0;
        camera->SetLocalPosition(initialPosition);
    }
}

void CameraShake::TriggerShake() {
    shakeElapsedTime = shakeDuration;
}

void CameraShake::Describe(Describer<CameraShake>& d) {
    d.Field("cameraTransform", &CameraShake::cameraTransform)
        .Field("shakeDuration", &CameraShake::shakeDuration)
        .Field("shakeMagnitude", &CameraShake::shakeMagnitude)
        .Field("dampingSpeed", &CameraShake::dampingSpeed)
        .Method("TriggerShake", &CameraShake::TriggerShake);
}

}  // namespace ts
