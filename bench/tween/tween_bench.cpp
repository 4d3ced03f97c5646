/*
 * Measures what tweens cost per frame. The frame benchmarks step a whole engine with and without
 * running tweens, another advances a TweenPool directly, and the last makes short tweens and plays
 * them out in every iteration. Those that time running tweens take one untimed engine step first,
 * so that setup stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tweens.h"

namespace ts {
namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

// The benchmark argument is one of these values, and DenseRange runs from kMove to kCustom. A new
// kind must go between those two to be measured, and needs its own case in KindName and MakeTween,
// or it falls to the custom float.
enum Kind { kMove, kMoveY, kQuaternion, kEuler, kCustom };

const char* KindName(int kind) {
    switch (kind) {
        case kMove:
            return "local position";
        case kMoveY:
            return "world y";
        case kQuaternion:
            return "quaternion rotation";
        case kEuler:
            return "Euler rotation";
        default:
            return "custom float";
    }
}

// Endless back-and-forth tweens so that none finishes while it is measured.
Tween MakeTween(int kind, Transform& t, float& value) {
    // Only the custom tween uses `value`: its getter and setter hold a reference, so the float
    // must stay where it is while the tween runs.
    switch (kind) {
        case kMove:
            return Tweens::LocalMove(t, {3, 2, 0}, 1).Loops(-1, LoopType::Yoyo);
        case kMoveY:
            return Tweens::MoveY(t, 5, 1).Loops(-1, LoopType::Yoyo);
        case kQuaternion:
            return Tweens::LocalRotate(t, Quat::Euler(0, 0, 170), 1).Loops(-1, LoopType::Yoyo);
        case kEuler:
            return Tweens::LocalRotate(t, Vec3{0, 0, 170}, 1).Loops(-1, LoopType::Yoyo);
        default:
            return Tweens::To(
                       t, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1)
                .Loops(-1, LoopType::Yoyo);
    }
}

// Engine::Step over 10,000 objects, each with one running tween; the arg picks the
// property. Compare with BM_FrameWithoutTweens for the tweens' share.
void BM_FrameWithTenThousandTweens(benchmark::State& state) {
    Engine engine;
    // Sized once and never grown, since growing would move the floats the custom tweens refer to.
    std::vector<float> values(kTweens);
    int kind = static_cast<int>(state.range(0));
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = engine.CreateObject("Item").transform();
        MakeTween(kind, t, values[i]);
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    state.SetLabel(KindName(kind));
    state.counters["tweens"] = static_cast<double>(Tweens::LiveCount());
}
BENCHMARK(BM_FrameWithTenThousandTweens)->DenseRange(kMove, kCustom)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kTweens; ++i) engine.CreateObject("Item");
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// Only the tween phase: 10,000 local-position tweens advanced once per iteration.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    Engine engine;
    // Declared after the engine it is built on, so it is destroyed first.
    TweenPool pool(engine);
    std::vector<Transform*> targets;
    for (int i = 0; i < kTweens; ++i) {
        TweenSetup setup;
        setup.property = TweenProperty::LocalPosition;
        setup.target = &engine.CreateObject("Item").transform();
        setup.to = TweenValue::Of(Vec3{3, 2, 0});
        setup.duration = 1;
        TweenId id = pool.Create(std::move(setup));
        // Endless, as the one-second duration would otherwise run out after about 60 iterations.
        pool.Find(id)->loops = -1;
    }
    engine.Step(kFrame);  // tweens made in a frame first advance in the next one
    for (auto _ : state) pool.Advance(kFrame);
    // The inverted rate is elapsed time divided by tweens advanced: 0.2 ms per iteration over
    // 10,000 tweens gives 20 ns.
    state.counters["ns per tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);

// Making 10,000 tweens and playing them to their end, slots reused round after round.
void BM_CreateAndFinishTenThousandTweens(benchmark::State& state) {
    Engine engine;
    std::vector<Transform*> targets;
    for (int i = 0; i < kTweens; ++i) targets.push_back(&engine.CreateObject("Item").transform());
    for (auto _ : state) {
        for (Transform* t : targets) Tweens::LocalMoveX(*t, 1, 0.01f);
        // Two steps are needed: new tweens do not advance in the first, and the second, at about
        // 0.0167 s, outlasts their 0.01 s and ends them.
        engine.Step(kFrame);
        engine.Step(kFrame);
    }
    state.counters["live after"] = static_cast<double>(Tweens::LiveCount());
}
BENCHMARK(BM_CreateAndFinishTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ts
