#pragma once

#include <utility>

#include "engine/core/field_codec.h"

namespace ts {

// The easing curves a tween can follow. Each maps progress 0..1 to 0..1; back and elastic
// overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween follows unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for `t`, clamped so that 0 and 1 come out exactly: a tween lands on
// its target whatever the curve.
float Evaluate(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<const char*, Ease> values[] = {
        {"linear", Ease::Linear},           {"inSine", Ease::InSine},
        {"outSine", Ease::OutSine},         {"inOutSine", Ease::InOutSine},
        {"inQuad", Ease::InQuad},           {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad},     {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},       {"inOutCubic", Ease::InOutCubic},
        {"inQuart", Ease::InQuart},         {"outQuart", Ease::OutQuart},
        {"inOutQuart", Ease::InOutQuart},   {"inQuint", Ease::InQuint},
        {"outQuint", Ease::OutQuint},       {"inOutQuint", Ease::InOutQuint},
        {"inExpo", Ease::InExpo},           {"outExpo", Ease::OutExpo},
        {"inOutExpo", Ease::InOutExpo},     {"inCirc", Ease::InCirc},
        {"outCirc", Ease::OutCirc},         {"inOutCirc", Ease::InOutCirc},
        {"inBack", Ease::InBack},           {"outBack", Ease::OutBack},
        {"inOutBack", Ease::InOutBack},     {"inElastic", Ease::InElastic},
        {"outElastic", Ease::OutElastic},   {"inOutElastic", Ease::InOutElastic},
        {"inBounce", Ease::InBounce},       {"outBounce", Ease::OutBounce},
        {"inOutBounce", Ease::InOutBounce},
    };
};

}  // namespace ts
