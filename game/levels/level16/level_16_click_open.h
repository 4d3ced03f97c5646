#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/tap_target.h"
#include "game/levels/level16/level_16.h"

namespace ts {

template <class T>
class Describer;

// Something in the room that reacts once to a tap. A loot item (useForStep) is taken: its
// flying copy myPrefab goes into the next box, as tall there as boxSprite's picture, and
// myMark shows; a trap (useForStep and useForDeath) gets the thief caught. Anything else
// (a drawer, the safe) only switches its objects, with the level's other tap sound. No
// tap is taken while an item flies.
class Level_16_ClickOpen : public TapTarget<Level_16> {
  public:
    bool useForStep = false;
    Ref<SpriteRenderer> boxSprite;
    Ref<SceneObject> myPrefab;
    Ref<SceneObject> myMark;
    bool useForDeath = false;

    static void Describe(Describer<Level_16_ClickOpen>& d);

  protected:
    bool LevelAllows() const override { return !level->IsBusy(); }
    AudioClipPtr TapClip() const override;
    void OnTapped() override;
};

}  // namespace ts
