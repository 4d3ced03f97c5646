#pragma once

namespace ts {

// Registers SpriteRenderer, Text, SpriteMask, ParticleEffect and Camera; safe to call again.
void RegisterRenderTypes();

}  // namespace ts
