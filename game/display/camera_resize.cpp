#include "game/display/camera_resize.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/hud/ui_manager.h"

namespace ts {

namespace {

enum BoundIndex { kLeft, kRight, kBottom, kTop };

void SetWorldX(Transform& t, float x) {
    Vec3 p = t.position();
    t.SetPosition({x, p.y, p.z});
}

void SetWorldY(Transform& t, float y) {
    Vec3 p = t.position();
    t.SetPosition({p.x, y, p.z});
}

// The play scene's input gate. The menu scenes have no UIManager, and nothing there blocks
// panning; looking it up must not make one either, so Instance() is not used.
bool InputGateOpen() {
    UIManager* ui = UIManager::Registered();
    if (!ui) ui = Engine::Current().FindObjectOfType<UIManager>();
    return !ui || ui->DetectInput();
}

}  // namespace

void CameraResize::OnCreated() {
    mainCamera = Camera::Main();
    if (!mainCamera) return;
    camSize = referenceOrthographicSize = mainCamera->orthographicSize;
    sceneMinX = minX;
    sceneMaxX = maxX;
    FitToScreen();
}

void CameraResize::FitToScreen() {
    fittedWidth = Screen::width();
    fittedHeight = Screen::height();
    // A minimised window may report no pixels: there is nothing to fit until it comes back.
    if (fittedWidth <= 0 || fittedHeight <= 0) return;
    targetAspectRatio = kTargetAspectRatio;
    currentAspectRatio = static_cast<float>(fittedWidth) / static_cast<float>(fittedHeight);

    // The level's own zoom since the last fit (level 12 tweens the size to twice the
    // fitted one) is a factor on the fit, kept across the new one.
    float zoom = adjustedSize > 0 ? mainCamera->orthographicSize / adjustedSize : 1;
    adjustedSize = referenceOrthographicSize / (currentAspectRatio / targetAspectRatio);
    if (camSize > adjustedSize) adjustedSize = camSize;
    mainCamera->orthographicSize = adjustedSize * zoom;

    if (bottomPart) SetWorldY(*bottomPart, -adjustedSize);

    float halfWidth = adjustedSize * currentAspectRatio;
    minPos = {-halfWidth, -adjustedSize};
    maxPos = {halfWidth, adjustedSize};
    minX = sceneMinX + halfWidth;
    maxX = sceneMaxX - halfWidth;

    if (isBounds) MoveBounds(halfWidth);
}

void CameraResize::MoveBounds(float halfWidth) {
    auto bound = [this](size_t i) -> Transform* {
        return i < allBounds.size() ? allBounds[i].get() : nullptr;
    };
    if (Transform* t = bound(kLeft)) SetWorldX(*t, -halfWidth);
    if (Transform* t = bound(kRight)) SetWorldX(*t, halfWidth);
    if (Transform* t = bound(kBottom)) SetWorldY(*t, -adjustedSize);
    if (Transform* t = bound(kTop)) SetWorldY(*t, adjustedSize);
}

void CameraResize::OnUpdate() {
    if (!mainCamera) return;
    if (Screen::width() != fittedWidth || Screen::height() != fittedHeight) FitToScreen();
    if (!useCamMovement) return;
    bool canPan = PointerCanPan();
    SwipeStep(canPan);
    EdgeStep(canPan);
}

bool CameraResize::PointerCanPan() const {
    float y = Input::mousePosition().y;
    float height = static_cast<float>(Screen::height());
    float band = kHudBandPixels * height / kReferenceHeight;
    bool inHudBand = y < band || y > height - band;
    return !inHudBand && InputGateOpen();
}

// A pointer that moves while it may not pan (over a HUD band, or with a panel open) still
// moves the swipe's reference point, so coming back does not pan by the whole way it went.
void CameraResize::SwipeStep(bool canPan) {
    Vec3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        startMousePosition = pointer;
        isSwiping = canPan;
    } else if (Input::GetMouseButton(0) && isSwiping) {
        if (canPan) {
            float x = mainCamera->transform().position().x -
                      (pointer.x - startMousePosition.x) * sensitivity * Time::deltaTime();
            SetCameraX(x);
        }
        startMousePosition = pointer;
    } else if (Input::GetMouseButtonUp(0)) {
        isSwiping = false;
    }
}

void CameraResize::EdgeStep(bool canPan) {
    if (!canPan || !Input::GetMouseButton(0)) return;
    float pointerX = Input::mousePosition().x;
    float x = mainCamera->transform().position().x;
    if (pointerX <= edgeThreshold)
        x -= moveSpeed * Time::deltaTime();
    else if (pointerX >= static_cast<float>(Screen::width()) - edgeThreshold)
        x += moveSpeed * Time::deltaTime();
    SetCameraX(x);
}

void CameraResize::SetCameraX(float x) {
    // On a screen wider than the scene's extent, minX lies above maxX: the camera stays at minX.
    SetWorldX(mainCamera->transform(), std::max(minX, std::min(x, maxX)));
}

void CameraResize::Describe(Describer<CameraResize>& d) {
    d.Field("isBounds", &CameraResize::isBounds)
        .Field("allBounds", &CameraResize::allBounds)
        .Field("minPos", &CameraResize::minPos)
        .Field("maxPos", &CameraResize::maxPos)
        .Field("bottomPart", &CameraResize::bottomPart)
        .Field("useCamMovement", &CameraResize::useCamMovement)
        .Field("minX", &CameraResize::minX)
        .Field("maxX", &CameraResize::maxX)
        .Field("sensitivity", &CameraResize::sensitivity)
        .Field("edgeThreshold", &CameraResize::edgeThreshold)
        .Field("moveSpeed", &CameraResize::moveSpeed);
}

}  // namespace ts
