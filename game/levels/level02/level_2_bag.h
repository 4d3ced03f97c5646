#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/physics2d/collider2d.h"

namespace ts {

// A bag that opens on a tap and shows what is inside; it opens once.
class Level_2_Bag : public Script {
  public:
    // Its own collider when scene data leaves it empty.
    Ref<Collider2D> myCollider;
    std::vector<Ref<SceneObject>> offObjs;
    std::vector<Ref<SceneObject>> onObjs;
    AudioClipPtr soundClip;

    void OnCreated() override;
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_2_Bag>& d) {
        d.Field("myCollider", &Level_2_Bag::myCollider)
            .Field("offObjs", &Level_2_Bag::offObjs)
            .Field("onObjs", &Level_2_Bag::onObjs)
            .Field("soundClip", &Level_2_Bag::soundClip);
    }
};

}  // namespace ts
