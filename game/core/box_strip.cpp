#include "game/core/box_strip.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace ts {

namespace {

// Box pixels per world unit of the item, as the strip's boxes are drawn.
constexpr float kBoxFitFactor = 0.015f;

}  // namespace

float BoxStripScrollX(int packed, float limit) {
    float x = static_cast<float>(packed - kBoxStripItemsBeforeScroll) * -kBoxStripPitch;
    return std::clamp(x, -limit, 0.0f);
}

Tween ScrollBoxStrip(RectTransform& content, int packed, float limit) {
    Vec2 to{BoxStripScrollX(packed, limit), content.anchoredPosition.y};
    return Tweens::AnchorPos(content, to, kBoxStripScrollSeconds);
}

float BoxFitScale(float boxPixelHeight, float itemWorldHeight) {
    // A picture with no height (hidden, or sized to nothing) keeps the item as it is.
    if (itemWorldHeight <= 0) return 1;
    return kBoxFitFactor * boxPixelHeight / itemWorldHeight;
}

Tween SettleIntoBox(SpriteRenderer& item, Transform& landing, float boxPixelHeight) {
    float scale = BoxFitScale(boxPixelHeight, item.bounds().height);
    Transform& t = item.transform();
    t.SetParent(&landing, true);
    Tweens::LocalMove(t, Vec3{}, kSettleIntoBoxSeconds);
    return Tweens::Scale(t, scale, kSettleIntoBoxSeconds);
}

}  // namespace ts
