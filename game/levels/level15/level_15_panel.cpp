/*
 * Keeps the toy's picture hidden and its collider open until OnPlaced swaps the two.
 */
#include "game/levels/level15/level_15_panel.h"

#include "engine/core/describe.h"

namespace ts {

// Either component may be missing from the object, so each use has its own null check.
void Level_15_Panel::OnCreated() {
    myRender = object().GetComponent<SpriteRenderer>();
    boxCollider = object().GetComponent<BoxCollider2D>();
    if (myRender) myRender->SetEnabled(false);
    if (boxCollider) boxCollider->SetEnabled(true);
}

void Level_15_Panel::OnPlaced() {
    if (myRender) myRender->SetEnabled(true);
    if (boxCollider) boxCollider->SetEnabled(false);
}

void Level_15_Panel::Describe(Describer<Level_15_Panel>& d) {
    DropTargetBase::Describe(d);
    d.Method("OnPlaced", &Level_15_Panel::OnPlaced);
}

}  // namespace ts
