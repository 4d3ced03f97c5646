// One frame of a busy scene: 300 objects built from scene data through the loader, 50
// design-time tweens looping forever and 20 scripts each running a sequence that never ends.
// Each benchmark builds the scene in a runner of its own.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/describe.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/resources/register.h"
#include "engine/resources/scene_loader.h"
#include "engine/tween/tweens.h"
#include "platform/headless/headless_runner.h"

namespace ts {
namespace {

constexpr int kObjects = 300;
constexpr int kTweens = 50;
constexpr int kSequences = 20;

// Bobs its object up and down forever, one wait at a time.
class BenchBobber : public Script {
  public:
    float period = 0.25f;

    void OnFirstFrame() override { StartSequence(Bob()); }

    static void Describe(Describer<BenchBobber>& d) { d.Field("period", &BenchBobber::period); }

  private:
    Sequence Bob() {
        for (float dir = 1;; dir = -dir) {
            co_await Wait(period);
            Vec3 p = transform().localPosition();
            transform().SetLocalPosition({p.x, p.y + 0.1f * dir, p.z});
        }
    }
};

Json BusyScene() {
    Json objects = Json::array();
    objects.push_back(
        {{"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 9.6}}}});
    for (int i = 1; i < kObjects; ++i) {
        float x = static_cast<float>(i % 10) - 4.5f;
        float y = static_cast<float>(i / 10) * 0.6f - 9;
        Json o = {{"name", "Item" + std::to_string(i)},
                  {"position", {x, y}},
                  {"sprite", {{"shape", "circle"}, {"size", {0.5, 0.5}}, {"order", i}}},
                  {"collider", {{"circle", 0.25}}}};
        if (i <= kTweens)
            o["tweens"] = Json::array({{{"id", "spin"},
                                        {"property", "rotation"},
                                        {"to", 180},
                                        {"duration", 0.5 + 0.01 * i},
                                        {"loops", -1},
                                        {"loopType", "yoyo"},
                                        {"autoplay", true}}});
        if (i > kTweens && i <= kTweens + kSequences)
            o["scripts"] = Json::array({{{"type", "BenchBobber"}, {"period", 0.2 + 0.01 * i}}});
        objects.push_back(o);
    }
    return {{"objects", objects}};
}

// Builds the busy scene and runs its first frames; false (with the benchmark skipped) when
// it did not come up as built.
bool StartBusyScene(HeadlessRunner& runner, benchmark::State& state) {
    RegisterEngineTypes();
    if (!TypeRegistry::Instance().Find("BenchBobber"))
        TypeRegistry::Instance().Register<BenchBobber>("BenchBobber");
    BuildScene(runner.engine(), BusyScene(), "busy.json");
    runner.StepFrames(2);  // first frames: sequences start, tweens take their start values
    if (runner.engine().runningSequenceCount() != kSequences ||
        Tweens::LiveCount() != static_cast<size_t>(kTweens)) {
        state.SkipWithError("the busy scene did not come up as built");
        return false;
    }
    return true;
}

void CountBusyScene(HeadlessRunner& runner, benchmark::State& state) {
    state.counters["objects"] = kObjects;
    state.counters["tweens"] = static_cast<double>(Tweens::LiveCount());
    state.counters["sequences"] = static_cast<double>(runner.engine().runningSequenceCount());
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    HeadlessRunner runner;
    if (!StartBusyScene(runner, state)) return;
    for (auto _ : state) runner.StepFrames(1);
    CountBusyScene(runner, state);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

// The same with one object in the middle of the hierarchy switched off and on every frame,
// so the draw list never finds the scene as it left it.
void BM_FrameOfBusySceneWithAToggle(benchmark::State& state) {
    HeadlessRunner runner;
    if (!StartBusyScene(runner, state)) return;
    SceneObject* toggled = runner.engine().FindByPath("/Item150");
    if (!toggled) {
        state.SkipWithError("no /Item150 in the busy scene");
        return;
    }
    for (auto _ : state) {
        toggled->SetActive(!toggled->activeSelf());
        runner.StepFrames(1);
    }
    CountBusyScene(runner, state);
}
BENCHMARK(BM_FrameOfBusySceneWithAToggle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
