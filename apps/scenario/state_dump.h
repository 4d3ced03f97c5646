#pragma once

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"

namespace ts {

// The running scene as JSON, for people and tools to read: { "scene", "frame", "time",
// "objects": [...], "kept": [...] }, each object with its name, active flags (itself and in
// the hierarchy), world position, component types, text when it shows one, and children.
Json DumpState(Engine& engine);

// DumpState written to a file, indented; throws std::runtime_error when it cannot be written.
void WriteStateFile(Engine& engine, const std::filesystem::path& file);

}  // namespace ts
