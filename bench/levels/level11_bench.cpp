#include <benchmark/benchmark.h>

#include "engine/physics2d/collider2d.h"
#include "engine/prefs/prefs.h"
#include "game/levels/level11/level_11_object.h"
#include "game/levels/level11/level_11_vase.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const char* const kLevel = "/LevelParent/Level_11";

// The home at its busiest: the hammer breaking the vase (its swings, then the pieces flying),
// the flashlight flying back to the shelf all the while, the lid, the bush and the rug's lump
// moving as always. The smash happens once per play, so each time it is over the level is
// played again with the clock stopped, and only the frames of a smash are timed.
void BM_Level11_VaseSmashWhileAToolReturns(benchmark::State& state) {
    GameHarness game("");
    Prefs::SetInt("Level", 10);
    Level_11_Vase* vase = nullptr;
    auto startSmash = [&] {
        game.LoadScene("GamePlay");
        game.Drag(std::string(kLevel) + "/Hammer", std::string(kLevel) + "/Vase");
        vase = &game.Get<Level_11_Vase>(std::string(kLevel) + "/Vase/Smash");
    };
    startSmash();
    for (auto _ : state) {
        if (vase->thiefCollider->enabled()) {
            state.PauseTiming();
            startSmash();
            state.ResumeTiming();
        }
        auto& torch = game.Get<Level_11_Object>(std::string(kLevel) + "/Flashlight");
        if (!torch.isReturning) torch.Return();
        game.Frames(1);
    }
}
BENCHMARK(BM_Level11_VaseSmashWhileAToolReturns);

}  // namespace
}  // namespace ts
