#include "game/core/box_strip.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace ts {

float StripScrollX(int itemsPacked, float limit) {
    return std::clamp(static_cast<float>(itemsPacked - kStripStillItems) * -kStripBoxPitch, -limit,
                      0.0f);
}

Tween ScrollStrip(RectTransform& content, int itemsPacked, float limit) {
    Vec2 to{StripScrollX(itemsPacked, limit), content.anchoredPosition.y};
    return Tweens::AnchorPos(content, to, kStripScrollSeconds);
}

float BoxFitScale(float boxPixelHeight, float drawnHeight) {
    return kBoxFitFactor * boxPixelHeight / drawnHeight;
}

void PackIntoBox(SceneObject& item, Transform& landingPoint, float boxPixelHeight, float seconds) {
    const SpriteRenderer* picture = item.GetComponent<SpriteRenderer>();
    if (!picture) return;
    float drawnHeight = picture->bounds().height;
    if (drawnHeight <= 0) return;
    Transform& t = item.transform();
    t.SetParent(&landingPoint);
    Tweens::Scale(t, BoxFitScale(boxPixelHeight, drawnHeight), seconds);
    Tweens::LocalMove(t, Vec3{}, seconds);
}

}  // namespace ts
