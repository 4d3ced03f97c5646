/*
 * Defines three alignment values and the table that pairs each one with the lowercase string that
 * names it.
 */
#pragma once

#include "engine/core/field_codec.h"

namespace ts {

enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<const char*, TextAlignment> values[] = {
        {"left", TextAlignment::Left},
        {"center", TextAlignment::Center},
        {"right", TextAlignment::Right},
    };
};

}  // namespace ts
