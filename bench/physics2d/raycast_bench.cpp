/*
 * Times Physics2D::Raycast over one crowded scene of box, circle and polygon colliders. Both
 * benchmarks build that scene before the timed loop, so the loop holds nothing but the cast. One
 * casts with a zero direction, asking what lies at a point; the other sends a slanted ray from
 * below the left edge of the groups.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"

namespace ts {
namespace {

class Painted : public Renderer {};

// A level-sized scene: colliders of every kind spread over the portrait play area in
// groups of ten under a turned, scaled parent, with a sorting order on every other object.
void BuildScene(Engine& engine, int colliders) {
    // Groups stand five to a row: with 500 colliders g runs from 0 to 49, giving ten rows from y =
    // -8 up to 5.5. A count that is no multiple of ten leaves the last group short, so 25 makes
    // groups of 10, 10 and 5.
    for (int g = 0; g * 10 < colliders; ++g) {
        SceneObject& group = engine.CreateObject("Group" + std::to_string(g));
        group.transform().SetPosition(
            {static_cast<float>(g % 5) * 2 - 4, static_cast<float>(g / 5) * 1.5f - 8});
        group.transform().SetLocalEulerAngles({0, 0, static_cast<float>(g * 7 % 30)});
        group.transform().SetLocalScale({1.2f, 0.9f, 1});
        for (int i = 0; i < 10 && g * 10 + i < colliders; ++i) {
            SceneObject& o = engine.CreateObject("Item" + std::to_string(i), &group.transform());
            o.transform().SetLocalPosition(
                {static_cast<float>(i % 4) * 0.6f, static_cast<float>(i / 4) * 0.5f});
            switch (i % 3) {
                case 0:
                    o.AddComponent<BoxCollider2D>().size = {1.2f, 1.0f};
                    break;
                case 1:
                    o.AddComponent<CircleCollider2D>().radius = 0.6f;
                    break;
                default:
                    o.AddComponent<PolygonCollider2D>().points = {
                        {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.6f, 0.2f}, {0, 0.7f}, {-0.6f, 0.2f}};
            }
            if (i % 2 == 0) o.AddComponent<Painted>().sortingOrder = i * 10;
        }
    }
}

void BM_PointRaycast(benchmark::State& state) {
    Engine engine;
    BuildScene(engine, static_cast<int>(state.range(0)));
    Vec2 point{-3.2f, -7.5f};
    // An error set before the loop keeps it from running, so a miss is never timed as a hit.
    if (!Physics2D::Raycast(point, {0, 0})) state.SkipWithError("the probe point hits nothing");
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast(point, {0, 0}));
}
BENCHMARK(BM_PointRaycast)->Arg(500);

void BM_DirectedRaycast(benchmark::State& state) {
    Engine engine;
    BuildScene(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({-6, -9}, {1, 1.2f}));
}
BENCHMARK(BM_DirectedRaycast)->Arg(500);

}  // namespace
}  // namespace ts
