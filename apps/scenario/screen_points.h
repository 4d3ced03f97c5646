#pragma once

#include "apps/scenario/scenario_command.h"
#include "engine/core/engine.h"

namespace ts {

// Where a scenario target lies on the screen, in device pixels (origin top-left): X Y in
// 1080 x 1920 reference pixels scaled to the screen, or an active object's centre: the
// middle of its collider's world bounds through the main camera, else the middle of its UI
// rectangle. Throws std::runtime_error when the target cannot be pointed at.
Vec2 ScreenPointOf(Engine& engine, const ScenarioArg& target);

// The middle of a UI element's rectangle on the screen.
Vec2 UiScreenPoint(Engine& engine, SceneObject& element);

// Reference pixels (1080 x 1920) to the engine's screen pixels.
Vec2 ReferenceToScreen(const Engine& engine, Vec2 reference);

}  // namespace ts
