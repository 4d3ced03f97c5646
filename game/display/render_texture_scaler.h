#pragma once

#include "engine/core/math.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Sits on a full-screen image of a canvas: sizes its rectangle so that the picture, drawn
// for `referenceResolution`, covers the screen's aspect.
class RenderTextureScaler : public Script {
  public:
    Vec2 referenceResolution{1080, 1920};

    void OnFirstFrame() override;

    static void Describe(Describer<RenderTextureScaler>& d);
};

}  // namespace ts
