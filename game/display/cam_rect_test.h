#pragma once

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Sits on the camera instead of CameraResize: shows exactly the designed 9:16 view at size
// 9.6, with bars at the sides of a wider screen and above and below a narrower one.
//
// It fits on creation and again whenever the screen changes size (the engine has no keyboard
// to ask for a refit with); a refit moves only the bars and keeps the camera's size.
class CamRectTest : public Script {
  public:
    static constexpr float kTargetAspectRatio = 0.5625f;
    static constexpr float kOrthographicSize = 9.6f;

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(Describer<CamRectTest>& d);

  private:
    void Fit();

    int fittedWidth = 0;
    int fittedHeight = 0;
    bool sized = false;
};

}  // namespace ts
