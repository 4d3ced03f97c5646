#include "engine/physics2d/register.h"

#include "engine/core/describe.h"
#include "engine/physics2d/collider2d.h"

namespace ts {

void RegisterPhysicsTypes() {
    auto& registry = TypeRegistry::Instance();
    // The abstract base is listed so a reference field of any collider kind names it in
    // load errors; it cannot be created from scene data.
    registry.Register<Collider2D>("Collider2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace ts
