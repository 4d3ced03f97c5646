#pragma once

#include "engine/core/field_codec.h"

namespace ts {

// How a sprite meets the sprite masks whose order range holds its sorting order.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

template <>
struct EnumNames<SpriteMaskInteraction> {
    static constexpr std::pair<const char*, SpriteMaskInteraction> values[] = {
        {"none", SpriteMaskInteraction::None},
        {"inside", SpriteMaskInteraction::VisibleInsideMask},
        {"outside", SpriteMaskInteraction::VisibleOutsideMask},
    };
};

}  // namespace ts
