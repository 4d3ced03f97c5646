#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace ts {

constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Frames until `seconds` of game time have passed, as a wait of that length counts.
    static int FramesFor(double seconds, double dt = kFrame) {
        return static_cast<int>(std::ceil(seconds / dt - 1e-6));
    }
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.CreateObject(name, parent).transform();
    }

    Engine engine;
};

}  // namespace ts
