// The UI's layout, which runs at the end of every frame phase: a HUD-like canvas of panels
// holding images and buttons, measured as one layout pass and as whole frames, with
// nothing in the UI changing and with one element moved by code every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ts {
namespace {

constexpr int kElementsPerPanel = 10;
constexpr double kFrame = 1.0 / 60;

RectTransform& AddRect(Engine& engine, const std::string& name, Transform& parent, Vec2 anchor,
                       Vec2 pos, Vec2 size) {
    SceneObject& o = engine.CreateUnconstructed(name, &parent, std::make_unique<RectTransform>());
    auto& rect = static_cast<RectTransform&>(o.transform());
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    engine.FinishConstruction(o);
    return rect;
}

// A camera and a canvas of range(0) elements: panels of ten, each panel an image holding
// nine images, every third of them a button.
class UiBench {
  public:
    explicit UiBench(int elements) {
        engine_.CreateObject("Main Camera").AddComponent<Camera>();
        SceneObject& hud = engine_.CreateObject("HUD");
        hud.AddComponent<Canvas>().sortingOrder = 1000;
        for (int p = 0; p < elements / kElementsPerPanel; ++p) {
            RectTransform& panel =
                AddRect(engine_, "Panel" + std::to_string(p), hud.transform(),
                        {static_cast<float>(p % 2), static_cast<float>(p % 3) / 2},
                        {0, 100.0f * static_cast<float>(p)}, {400, 300});
            panel.object().AddComponent<Image>();
            for (int i = 1; i < kElementsPerPanel; ++i) {
                RectTransform& item =
                    AddRect(engine_, "Item" + std::to_string(i), panel, {0.5f, 0.5f},
                            {40.0f * static_cast<float>(i), 0}, {36, 36});
                item.object().AddComponent<Image>();
                if (i % 3 == 0) item.object().AddComponent<Button>();
                moving_ = &item;
            }
        }
        engine_.Step(kFrame);
    }

    Engine& engine() { return engine_; }
    RectTransform& moving() { return *moving_; }

  private:
    Engine engine_;
    RectTransform* moving_ = nullptr;
};

void BM_UiLayoutPass(benchmark::State& state) {
    UiBench ui(static_cast<int>(state.range(0)));
    UiSystem& system = ui.engine().System<UiSystem>();
    for (auto _ : state) system.LayOut();
}
BENCHMARK(BM_UiLayoutPass)->Arg(100)->Arg(400);

void BM_UiFrameStill(benchmark::State& state) {
    UiBench ui(static_cast<int>(state.range(0)));
    for (auto _ : state) ui.engine().Step(kFrame);
}
BENCHMARK(BM_UiFrameStill)->Arg(100)->Arg(400);

void BM_UiFrameOneMoving(benchmark::State& state) {
    UiBench ui(static_cast<int>(state.range(0)));
    RectTransform& moving = ui.moving();
    float dir = 1;
    for (auto _ : state) {
        dir = -dir;
        moving.anchoredPosition.x += dir;
        ui.engine().Step(kFrame);
    }
}
BENCHMARK(BM_UiFrameOneMoving)->Arg(100)->Arg(400);

}  // namespace
}  // namespace ts
