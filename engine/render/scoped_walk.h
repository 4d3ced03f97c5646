#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/render/drawable.h"

namespace ts {

// Visits every active object in hierarchy order (pre-order over the scene's roots, then
// those kept across loads), with its pre-order index and the scope that its ancestors'
// and its own DrawScopeSources make.
void WalkWithScope(const Engine& engine,
                   const std::function<void(SceneObject&, const DrawScope&, int index)>& visit);

}  // namespace ts
