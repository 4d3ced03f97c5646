#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/resources/json_file.h"
#include "engine/resources/scene_loader.h"

namespace ts {
namespace {

// A level-like script: a few values and references to other objects of the scene.
class Piece : public Script {
  public:
    int index = 0;
    Ref<SceneObject> next;
    Ref<SceneObject> group;
    static void Describe(Describer<Piece>& d) {
        d.Field("index", &Piece::index).Field("next", &Piece::next).Field("group", &Piece::group);
    }
};

// `groups` roots of nine children each: a sprite, a box collider and a script with two
// references per child, written as a designer would.
std::string SceneText(int groups) {
    std::string text = "// generated\n{ \"objects\": [\n";
    for (int g = 0; g < groups; ++g) {
        std::string group = "Group" + std::to_string(g);
        text += (g ? ",\n" : "") + std::string("{ \"name\": \"") + group +
                "\", \"position\": [0, " + std::to_string(g) + "], \"children\": [\n";
        for (int i = 0; i < 9; ++i) {
            text +=
                (i ? ",\n" : "") + std::string("  { \"name\": \"Item") + std::to_string(i) +
                "\", \"position\": [" + std::to_string(i * 0.5) +
                ", 1.5], \"rotation\": 15, \"scale\": 0.8, \"layer\": \"Default\",\n"
                "    \"sprite\": { \"emoji\": \"1F9E6\", \"order\": " +
                std::to_string(10 + i) + ", \"color\": \"#FFCC88\" },\n" +
                "    \"collider\": { \"box\": [1.2, 1.0] },\n" +
                "    \"scripts\": [ { \"type\": \"BenchPiece\", \"index\": " + std::to_string(i) +
                ", \"next\": \"" + group + "/Item" + std::to_string((i + 1) % 9) +
                "\", \"group\": \"/" + group + "\" } ] }";
        }
        text += "\n] }";
    }
    return text + "\n] }\n";
}

void BM_LoadScene(benchmark::State& state) {
    TypeRegistry::Instance().Register<Piece>("BenchPiece");
    int groups = static_cast<int>(state.range(0)) / 10;
    std::string text = SceneText(groups);
    Engine engine;
    for (auto _ : state) {
        Json document = ParseJson(text, "bench.json");
        std::vector<SceneObject*> roots = BuildScene(engine, document, "bench.json");
        benchmark::DoNotOptimize(roots.data());
        state.PauseTiming();
        for (SceneObject* root : roots) engine.Destroy(*root);
        engine.Step(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["objects"] = groups * 10;
}
BENCHMARK(BM_LoadScene)->Arg(300)->Unit(benchmark::kMillisecond);

// The JSON parse alone, to tell its share of a load from the building.
void BM_ParseScene(benchmark::State& state) {
    std::string text = SceneText(static_cast<int>(state.range(0)) / 10);
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text, "bench.json"));
}
BENCHMARK(BM_ParseScene)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts
