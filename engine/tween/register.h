#pragma once

namespace ts {

// Registers TweenPlayer and Animator with the TypeRegistry; safe to call more than once.
void RegisterTweenTypes();

}  // namespace ts
