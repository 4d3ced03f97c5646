#pragma once

#include <utility>

#include "engine/core/field_codec.h"

namespace ts {

// How a looping tween begins its next leg: from the start value again, or by running back
// the way it came (back-and-forth).
enum class LoopType { Restart, Yoyo };

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<const char*, LoopType> values[] = {{"restart", LoopType::Restart},
                                                                  {"yoyo", LoopType::Yoyo}};
};

}  // namespace ts
