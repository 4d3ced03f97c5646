#pragma once

#include "engine/core/field_codec.h"

namespace ts {

// How a partly filled image shows: from the left, from the bottom, or as a pie that grows
// clockwise from twelve o'clock.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> values[] = {
        {"none", FillMethod::None},
        {"horizontal", FillMethod::Horizontal},
        {"vertical", FillMethod::Vertical},
        {"radial360", FillMethod::Radial360},
    };
};

}  // namespace ts
