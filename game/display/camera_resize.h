#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

class Camera;

// Sits on the camera. Widens the orthographic camera so that the designed 9:16 width is never
// cut off on a narrower screen, places the optional bound objects on the screen edges, and can
// let the player pan the camera sideways by swiping or by holding the pointer at a side edge.
//
// It fits on creation and again whenever the screen changes size (a desktop window being
// resized), always from the designed size and the scene's own extent. A size the level set
// since the last fit is its zoom, kept as a factor on the new fit: twice the fitted size
// stays twice the new fitted size. The bounds, the visible corners and the panning range
// follow the fit alone. A camera-size tween still running across a resize goes on to the
// value it was given.
class CameraResize : public Script {
  public:
    // Heights of the HUD's top and bottom bands, in pixels of the 1920-pixel-high reference
    // screen, scaled to the screen's height: the pointer there belongs to the HUD and never
    // pans. A window smaller than the reference has smaller bands, as its HUD is smaller.
    static constexpr float kHudBandPixels = 400;
    static constexpr float kReferenceHeight = 1920;
    static constexpr float kTargetAspectRatio = 0.5625f;

    bool isBounds = false;
    // Left, right, bottom and top bound objects.
    std::vector<Ref<Transform>> allBounds;
    // The visible rectangle's corners around the origin, as last fitted.
    Vec2 minPos;
    Vec2 maxPos;
    Ref<Transform> bottomPart;
    bool useCamMovement = false;
    // The scene's horizontal extent; once fitted, where the camera itself may go.
    float minX = -10;
    float maxX = 10;
    float sensitivity = 0.1f;
    float edgeThreshold = 50;
    float moveSpeed = 5;

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(Describer<CameraResize>& d);

  private:
    void FitToScreen();
    void MoveBounds(float halfWidth);
    // Whether the pointer may pan the camera this frame.
    bool PointerCanPan() const;
    void SwipeStep(bool canPan);
    void EdgeStep(bool canPan);
    void SetCameraX(float x);

    float camSize = 5;
    float sceneMinX = 0;
    float sceneMaxX = 0;
    int fittedWidth = 0;
    int fittedHeight = 0;
    Ref<Camera> mainCamera;
    float referenceOrthographicSize = 0;
    float targetAspectRatio = kTargetAspectRatio;
    float currentAspectRatio = 0;
    float adjustedSize = 0;
    Vec3 startMousePosition;
    bool isSwiping = false;
};

}  // namespace ts
