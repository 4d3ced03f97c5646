/*
 * Records which layers lie under the pointer when a press goes down, one bit per layer, for steps
 * later in the same frame. PressHit compares frame numbers, so the layers of an older press count
 * for nothing.
 */
#include "game/core/press_layers.h"

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"

namespace ts {

bool PressLayers::PressHit(int layerMask) const {
    return pressFrame_ == engine_.frameCount() && (layers_ & static_cast<unsigned>(layerMask)) != 0;
}

void PressLayers::OnPhase(FramePhase phase) {
    if (phase != FramePhase::FirstFrame || !Input::GetMouseButtonDown(0)) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vec2 at = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    layers_ = 0;
    for (const RaycastHit2D& hit : Physics2D::OverlapPointAll(at)) {
        int layer = hit.collider->object().layer();
        // A collider on layer 3 sets bit 3, which a mask of 8 or 12 matches.
        if (layer >= 0 && layer < Layers::kCount) layers_ |= 1u << layer;
    }
    pressFrame_ = engine_.frameCount();
}

}  // namespace ts
