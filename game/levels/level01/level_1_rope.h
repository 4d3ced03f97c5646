#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace ts {

template <class T>
class Describer;

// One piece of the girl's rope. It waits out of sight with its picture off; an accepted
// item hangs it from the rope's end, and its first child is the new end.
class Level_1_Rope : public Script {
  public:
    Ref<Transform> bottomPoint;
    Ref<SpriteRenderer> myRender;

    void OnFirstFrame() override;

    static void Describe(Describer<Level_1_Rope>& d);
};

}  // namespace ts
