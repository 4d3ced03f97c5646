#pragma once

namespace ts {

// Reference pixels per world unit: the 1080 x 1920 portrait reference is 10.8 x 19.2 units.
inline constexpr float kPixelsPerUnit = 100.0f;

}  // namespace ts
