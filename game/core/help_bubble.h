#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite_renderer.h"

namespace ts {

template <class T>
class Describer;

// The bubble of a level's idle help, which shows what the help points at: `picture` takes
// the sprite and colour of the thing the step asks for. An empty bubble tells the player
// nothing, so a bubble with nothing to show is not shown at all.
class HelpBubble : public Script {
  public:
    Ref<SpriteRenderer> picture;

    // Puts the look of `of` into the bubble; false (and the bubble left as it was) when
    // there is nothing to show: no thing, or no picture slot.
    bool ShowPictureOf(const SpriteRenderer* of);

    static void Describe(Describer<HelpBubble>& d);
};

}  // namespace ts
