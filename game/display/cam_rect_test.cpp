#include "game/display/cam_rect_test.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/scene_object.h"

namespace ts {

void CamRectTest::OnCreated() {
    Fit();
}

void CamRectTest::OnUpdate() {
    if (Screen::width() != fittedWidth || Screen::height() != fittedHeight) Fit();
}

void CamRectTest::Fit() {
    fittedWidth = Screen::width();
    fittedHeight = Screen::height();
    Camera* camera = object().GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    if (!camera || fittedWidth <= 0 || fittedHeight <= 0) return;
    float x = static_cast<float>(fittedWidth) / static_cast<float>(fittedHeight);
    if (x > kTargetAspectRatio) {
        float width = kTargetAspectRatio / x;
        camera->viewport = {(1 - width) / 2, 0, width, 1};
    } else {
        float height = x / kTargetAspectRatio;
        camera->viewport = {0, (1 - height) / 2, 1, height};
    }
    // The view's size does not depend on the screen, whose shape only moves the bars: set
    // once, so that a resize keeps any zoom of the level's.
    if (!sized) camera->orthographicSize = kOrthographicSize;
    sized = true;
}

void CamRectTest::Describe(Describer<CamRectTest>&) {}

}  // namespace ts
