#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/tap_target.h"
#include "game/levels/level14/level_14.h"

namespace ts {

template <class T>
class Describer;

// Something in the room that reacts once to a tap. A treasure (useForStep) flies into the
// next free box, sized after boxSprite, the picture it has there (only its height is
// read; left out, the treasure keeps its size). The trap (useForStep and useForDeath)
// cannot be tapped before five treasures are packed. Nothing reacts while a treasure
// flies. A voice line may follow a while after the tap.
class Level_14_ClickOpen : public TapTarget<Level_14> {
  public:
    bool useForStep = false;
    Ref<SpriteRenderer> boxSprite;
    bool useForDeath = false;
    bool girlItem = false;
    AudioClipPtr _voiceOver;
    float _voiceOverWait = 5;

    // Plays _voiceOver when it is set; scheduled by the tap.
    void _Voice();

    static void Describe(Describer<Level_14_ClickOpen>& d);

  protected:
    bool LevelAllows() const override;
    void OnTapped() override;
};

}  // namespace ts
