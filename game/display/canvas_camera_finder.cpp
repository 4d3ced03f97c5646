/*
 * Polls once a frame in a sequence until a main camera exists, then assigns it to this object's
 * canvas; without a canvas the sequence simply ends.
 */
#include "game/display/canvas_camera_finder.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/ui/canvas.h"

namespace ts {

void CanvasCameraFinder::OnFirstFrame() {
    StartSequence(AttachWhenCameraExists());
}

Sequence CanvasCameraFinder::AttachWhenCameraExists() {
    while (!Camera::Main()) co_await NextFrame();
    if (Canvas* canvas = object().GetComponent<Canvas>()) canvas->worldCamera = Camera::Main();
}

void CanvasCameraFinder::Describe(Describer<CanvasCameraFinder>&) {}

}  // namespace ts
