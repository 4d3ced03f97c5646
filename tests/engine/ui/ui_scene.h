#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/headless/headless_pointer.h"

namespace ts {

struct RectFields {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 pos{};
    Vec2 size{100, 100};
};

// A portrait 1080 x 1920 screen seen by a camera of size 9.6 at the origin, so one canvas
// unit is one screen pixel and one hundredth of a world unit; the pointer feeds the input
// system.
class UiScene : public testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    UiScene() {
        camera = &engine.CreateObject("Main Camera").AddComponent<Camera>();
        engine.System<InputSystem>().SetDevice(&pointer);
    }

    Canvas& AddCanvas(const std::string& name, int order) {
        auto& canvas = engine.CreateObject(name).AddComponent<Canvas>();
        canvas.sortingOrder = order;
        return canvas;
    }

    RectTransform& AddRect(const std::string& name, Component& parent, const RectFields& fields) {
        SceneObject& o = engine.CreateUnconstructed(name, &parent.transform(),
                                                    std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(o.transform());
        rect.anchorMin = fields.anchorMin;
        rect.anchorMax = fields.anchorMax;
        rect.pivot = fields.pivot;
        rect.anchoredPosition = fields.pos;
        rect.sizeDelta = fields.size;
        engine.FinishConstruction(o);
        return rect;
    }

    Image& AddImage(const std::string& name, Component& parent, const RectFields& fields) {
        return AddRect(name, parent, fields).object().AddComponent<Image>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    const DrawList& Drawn() { return engine.System<RenderSystem>().drawList(); }

    // The screen point of a point given in canvas units from the screen's centre.
    static Vec2 Screen(Vec2 canvas) { return {540 + canvas.x, 960 - canvas.y}; }

    void PressAt(Vec2 canvas) {
        pointer.MoveTo(Screen(canvas));
        pointer.Press();
        Frames(1);
    }
    void MoveTo(Vec2 canvas) {
        pointer.MoveTo(Screen(canvas));
        Frames(1);
    }
    void Release() {
        pointer.Release();
        Frames(1);
    }

    // Declared before the engine, which reads it until it goes.
    HeadlessPointer pointer;
    Engine engine;
    Camera* camera = nullptr;
};

}  // namespace ts
