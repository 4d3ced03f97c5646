/*
 * Swings a resting item sideways with one tween whose progress runs from 0 to 1 and drives a
 * fading sine.
 */
#include "game/core/shake_in_place.h"

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/draggable_item.h"

namespace ts {

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeReach = 0.12f;
constexpr float kShakeSwings = 2;

}  // namespace

void ShakeInPlace(DraggableItemBase& item) {
    Transform& t = item.transform();
    // Stops an earlier shake first, or two tweens would write the same position.
    Tweens::Kill(t);
    t.SetLocalPosition(item.startPos);
    Tweens::To(
        t, [] { return 0.0f; },
        [&item](float progress) {
            if (item.isDrag || item.isReturning || item.isPlaced) return;
            // At progress 0.125 the sine is at its peak of 1, and the fade leaves 0.12 * 0.875 =
            // 0.105 to the right of rest.
            float swing = std::sin(progress * kShakeSwings * 2 * std::numbers::pi_v<float>);
            Vec3 rest = item.startPos;
            item.transform().SetLocalPosition(
                {rest.x + kShakeReach * swing * (1 - progress), rest.y, rest.z});
        },
        1.0f, kShakeSeconds)
        .Ease(Ease::Linear);
}

}  // namespace ts
