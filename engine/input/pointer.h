#pragma once

#include "engine/core/math.h"

namespace ts {

// The primary pointer (mouse, or the first touch) as the platform reports it. Positions
// are screen pixels, origin top-left, y down.
class PointerDevice {
  public:
    virtual ~PointerDevice() = default;
    virtual Vec2 position() const = 0;
    virtual bool isDown() const = 0;  // held right now
};

// The pointer as seen by one frame: went down this frame, held, went up this frame.
struct PointerFrame {
    Vec2 position;
    bool down = false;
    bool held = false;
    bool up = false;
};

// The UI side of pointer dispatch (buttons, scroll views). The input system hands it every
// frame's pointer before it routes the same press to world colliders; the UI never blocks
// the world.
class UiPointerHandler {
  public:
    virtual ~UiPointerHandler() = default;
    virtual void HandlePointer(const PointerFrame& frame) = 0;
};

}  // namespace ts
