#pragma once

#include "engine/core/math.h"
#include "engine/input/pointer.h"

namespace ts {

// The primary pointer as the window reports it, held back just enough that the engine, which
// reads the pointer once a frame, sees every press and every release: a click that goes down
// and up between two frames reads as down for one frame and up on the next, at the place it
// went down. While a change waits to be seen, moves are kept and shown with it.
class PointerFeed : public PointerDevice {
  public:
    void MoveTo(Vec2 screen);
    void Press(Vec2 screen);
    void Release(Vec2 screen);
    // The engine has read the pointer for one frame.
    void FrameRead();
    // The engine has seen the pointer as it is now.
    bool settled() const { return seen_ && shown_ == down_; }
    // Held, as the hand has it (not as the engine was shown it).
    bool physicallyDown() const { return down_; }

    Vec2 position() const override { return position_; }
    bool isDown() const override { return shown_; }

  private:
    void Show();

    Vec2 latest_;
    Vec2 position_;
    bool down_ = false;
    bool shown_ = false;
    bool seen_ = true;
};

}  // namespace ts
