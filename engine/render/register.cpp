/*
 * Enters the drawing components and the camera in the shared type registry, each under a name
 * spelled like its class, through which the registry knows them.
 */
#include "engine/render/register.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"

namespace ts {

void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Text>("Text");
    registry.Register<SpriteMask>("SpriteMask");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<Camera>("Camera");
}

}  // namespace ts
