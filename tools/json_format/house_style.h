#pragma once

#include <string>
#include <string_view>

#include "tools/json_format/scene_json.h"

namespace ts {

// The columns a line of scene data may take, and the indent of each level.
inline constexpr size_t kHouseStyleWidth = 100;
inline constexpr size_t kHouseStyleIndent = 2;

// Scene data laid out in the house style, compact and the same whoever wrote it:
// - a container that fits on its line, with the comma after it, is written on one line:
//   `"position": [-2.0, -6.5]`, `"sprite": { "emoji": "1F9E6", "order": 20 }`;
// - one that does not opens at the end of its key's line, holds its members one level
//   deeper and closes on a line of its own;
// - there, members share lines while they fit ("name", "position" and "layer" side by
//   side), except that every object or array inside an array takes a line of its own;
// - a comment stays where it was written: on the lines above a member (which then starts
//   its line), at the end of the member's line, or above the closing bracket; one empty
//   line between members is kept, more become one.
// Values keep their text exactly and objects their key order.
std::string PrintHouseStyle(const JsonDocument& document);

// `text` in the house style. Throws JsonSyntaxError when it is not JSON with comments, and
// std::logic_error when the formatted text would read differently (a fault of the
// formatter, never a reason to write the file).
std::string FormatSceneJson(std::string_view text, const std::string& file);

}  // namespace ts
