/*
 * Looks up child 0 as the piece's lower end and the sprite renderer that shows the piece.
 */
#include "game/levels/level01/level_1_rope.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"

namespace ts {

void Level_1_Rope::OnFirstFrame() {
    bottomPoint = transform().GetChild(0);
    myRender = object().GetComponent<SpriteRenderer>();
}

void Level_1_Rope::Describe(Describer<Level_1_Rope>&) {}

}  // namespace ts
