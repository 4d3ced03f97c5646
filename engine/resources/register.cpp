/*
 * Calls the registration function of each of the six engine modules in turn, so that one call
 * covers all their component types.
 */
#include "engine/resources/register.h"

#include "engine/audio/register.h"
#include "engine/input/register.h"
#include "engine/physics2d/register.h"
#include "engine/render/register.h"
#include "engine/tween/register.h"
#include "engine/ui/register.h"

namespace ts {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterTweenTypes();
}

}  // namespace ts
