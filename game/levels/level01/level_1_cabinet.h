#pragma once

#include "engine/core/ref.h"
#include "engine/tween/tween_player.h"
#include "game/core/tap_target.h"
#include "game/levels/level01/level_1.h"

namespace ts {

// The cabinet by a lower window: once the rope reaches it, a tap swings its doors open and
// shows the towel inside. It opens once.
class Level_1_Cabinet : public TapTarget<Level_1> {
  public:
    Ref<SceneObject> towel;
    Ref<TweenPlayer> anim_1;
    Ref<TweenPlayer> anim_2;
    int minRopesToPlace = 0;

    static void Describe(Describer<Level_1_Cabinet>& d);

  protected:
    bool LevelAllows() const override { return level->ropeNumber >= minRopesToPlace; }
    AudioClipPtr TapClip() const override { return level->doorClip; }
    void OnTapped() override;
};

}  // namespace ts
