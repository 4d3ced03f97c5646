#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "game/levels/level02/level_2.h"

namespace ts {

// A locker whose door swings open on a tap; what is inside shows once the door is open.
// A trap locker stays shut before the seventh blow. It opens once.
class Level_2_Locker : public Script {
  public:
    Ref<Level_2> level;
    // Its own collider when scene data leaves it empty.
    Ref<Collider2D> myCollider;
    Ref<Transform> door;
    std::vector<Ref<SceneObject>> offObjs;
    std::vector<Ref<SceneObject>> onObjs;
    AudioClipPtr doorOpen;
    bool isForDeath = false;

    void OnCreated() override;
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_2_Locker>& d) {
        d.Field("level", &Level_2_Locker::level)
            .Field("myCollider", &Level_2_Locker::myCollider)
            .Field("door", &Level_2_Locker::door)
            .Field("offObjs", &Level_2_Locker::offObjs)
            .Field("onObjs", &Level_2_Locker::onObjs)
            .Field("doorOpen", &Level_2_Locker::doorOpen)
            .Field("isForDeath", &Level_2_Locker::isForDeath);
    }

  private:
    void ShowInside();
};

}  // namespace ts
