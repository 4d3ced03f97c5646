#pragma once

#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// Sits on a canvas that renders through the camera: hands it the main camera as soon as there
// is an active one, however late that is.
class CanvasCameraFinder : public Script {
  public:
    void OnFirstFrame() override;

    static void Describe(Describer<CanvasCameraFinder>& d);

  private:
    Sequence AttachWhenCameraExists();
};

}  // namespace ts
