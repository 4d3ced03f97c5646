#include "platform/sdl/pointer_feed.h"

namespace ts {

void PointerFeed::MoveTo(Vec2 screen) {
    latest_ = screen;
    Show();
}

void PointerFeed::Press(Vec2 screen) {
    latest_ = screen;
    down_ = true;
    Show();
}

void PointerFeed::Release(Vec2 screen) {
    latest_ = screen;
    down_ = false;
    Show();
}

void PointerFeed::FrameRead() {
    seen_ = true;
    Show();
}

void PointerFeed::Show() {
    // A change the engine has not read yet stays as it is, so that it lasts one frame.
    if (seen_ && shown_ != down_) {
        shown_ = down_;
        seen_ = false;
    }
    if (shown_ == down_) position_ = latest_;
}

}  // namespace ts
