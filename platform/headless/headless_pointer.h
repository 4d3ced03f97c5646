#pragma once

#include "engine/input/pointer.h"

namespace ts {

// A pointer driven by code: tests and scenario runs move it, press and release it. The
// input system reads it once a frame, so a press and release with no frame in between is
// never seen.
class HeadlessPointer : public PointerDevice {
  public:
    void MoveTo(Vec2 screen) { position_ = screen; }
    void Press() { down_ = true; }
    void Release() { down_ = false; }

    Vec2 position() const override { return position_; }
    bool isDown() const override { return down_; }

  private:
    Vec2 position_;
    bool down_ = false;
};

}  // namespace ts
