/*
 * Each class is registered under its own name; lookups by name depend on these exact strings.
 */
#include "engine/tween/register.h"

#include "engine/core/describe.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_player.h"

namespace ts {

void RegisterTweenTypes() {
    TypeRegistry::Instance().Register<TweenPlayer>("TweenPlayer");
    TypeRegistry::Instance().Register<Animator>("Animator");
}

}  // namespace ts
