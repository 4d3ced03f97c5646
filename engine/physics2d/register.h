#pragma once

namespace ts {

// Registers the collider types ("Collider2D", "BoxCollider2D", "CircleCollider2D",
// "PolygonCollider2D"); safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace ts
