#pragma once

#include "engine/core/component.h"

namespace ts {

// Anything drawn with a sorting order: sprites, texts in the world, particle effects and
// canvases. Ray casts use the order of the renderer on a collider's object (or its nearest
// ancestor's) to pick the top-most hit, so the base lives in the core.
class Renderer : public Component {
  public:
    int sortingOrder = 0;
};

// The sorting order that decides what is "on top" for an object: its own renderer's, or
// its nearest ancestor's; 0 when none has one.
int EffectiveSortingOrder(const SceneObject& object);

}  // namespace ts
