#pragma once

#include <cstdint>

#include "engine/core/engine.h"

namespace ts {

// The layers that had an enabled collider under the pointer when this frame's press went
// down, taken before the engine hands the press to the object it landed on.
//
// The engine dispatches presses before the per-frame steps, and a tap target switches its
// collider off (or its object away) in its press handler. A ray cast made later in the
// frame, in a level's per-frame step, would then find nothing under a press that a level
// object did take. So the look is taken at the end of the first-frame phase: the pointer of
// the frame is sampled by then, the first-frame steps have run, and nothing else moves
// before the pointer phase hands the press on.
class PressLayers : public EngineSystem {
  public:
    explicit PressLayers(Engine& engine) : engine_(engine) {}

    // True when this frame's press went down over a collider on a layer of the mask.
    bool PressHit(int layerMask) const;

    void OnPhase(FramePhase phase) override;

  private:
    Engine& engine_;
    std::uint64_t pressFrame_ = 0;
    unsigned layers_ = 0;
};

}  // namespace ts
