#pragma once

#include "engine/core/math.h"

namespace ts {

// The pointer as game code polls it, for the running engine's current frame. Raw: a press
// counts here whatever it lands on, HUD buttons included. Only button 0 (the primary
// pointer) exists; other buttons never read as pressed.
struct Input {
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // went up this frame
    // Screen pixels, origin top-left, z = 0.
    static Vec3 mousePosition();
};

}  // namespace ts
