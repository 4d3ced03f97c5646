#pragma once

#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/drop_target.h"

namespace ts {

template <class T>
class Describer;

// A toy's shadow in the room: it takes the toy of its id. Its own picture, the toy
// itself, is hidden until then; once the toy is in, it shows and the box collider goes off,
// so nothing else can be dropped there.
class Level_15_Panel : public DropTargetBase {
  public:
    Ref<SpriteRenderer> myRender;
    Ref<BoxCollider2D> boxCollider;

    void OnCreated() override;
    void OnPlaced();

    static void Describe(Describer<Level_15_Panel>& d);
};

}  // namespace ts
