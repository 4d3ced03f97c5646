/*
 * A tap sets isDown, so LevelAllows refuses the next, and lowers x by 2.5.
 */
#include "game/levels/level03/level_3_shoes.h"

#include "engine/core/transform.h"

namespace ts {

void Level_3_Shoes::OnTapped() {
    isDown = true;
    Transform& t = transform();
    Vec3 at = t.position();
    t.SetPosition({at.x - kPullLeft, at.y, at.z});
}

}  // namespace ts
