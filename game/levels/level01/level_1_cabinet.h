#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween_player.h"
#include "game/levels/level01/level_1.h"

namespace ts {

// The cabinet by a lower window: once the rope reaches it, a tap swings its doors open and
// shows the towel inside. It opens once.
class Level_1_Cabinet : public Script {
  public:
    Ref<Level_1> level;
    Ref<SceneObject> towel;
    // Its own collider when scene data leaves it empty.
    Ref<Collider2D> myCollider;
    Ref<TweenPlayer> anim_1;
    Ref<TweenPlayer> anim_2;
    int minRopesToPlace = 0;

    void OnCreated() override;
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_1_Cabinet>& d);
};

}  // namespace ts
