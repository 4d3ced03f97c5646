#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/resources/scene_loader.h"
#include "platform/headless/headless_pointer.h"
#include "tests/game/support/game_harness.h"

namespace ts {

// The game's engine, headless, with no scene loaded: each test writes the few objects it
// needs as scene data, for the screen size it gives, and drives the pointer frame by frame.
class DisplayScene : public ::testing::Test {
  protected:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    // Objects of one scene file, built now: their creation hooks see the screen as it is.
    void Build(const std::string& objects) {
        BuildScene(engine(), Json::parse(R"({"objects": [)" + objects + "]}"), "display.json");
    }
    // Destroys every object, for a test that builds its scene again.
    void Clear() {
        for (Transform* root : engine().AllRoots()) engine().Destroy(root->object());
        Frames(1);
    }
    void SetScreen(int width, int height) {
        engine().screenWidth = width;
        engine().screenHeight = height;
    }

    void Frames(int count) { harness.Frames(count); }
    void Advance(double seconds) { harness.Advance(seconds); }

    // One frame each.
    void PressAt(Vec2 screen) {
        pointer().MoveTo(screen);
        pointer().Press();
        Frames(1);
    }
    void MoveTo(Vec2 screen) {
        pointer().MoveTo(screen);
        Frames(1);
    }
    void Release() {
        pointer().Release();
        Frames(1);
    }

    Engine& engine() { return harness.engine(); }
    HeadlessPointer& pointer() { return harness.session().pointer(); }
    SceneObject& Object(const std::string& path) {
        SceneObject* found = engine().FindByPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error(path + " lacks the component asked for");
        return *component;
    }
    Camera& MainCamera() { return Get<Camera>("/Main Camera"); }
    float CameraX() { return MainCamera().transform().position().x; }

    GameHarness harness;
};

}  // namespace ts
