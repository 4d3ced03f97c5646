#include <benchmark/benchmark.h>

#include "bench/levels/level_bench.h"
#include "engine/tween/tween_player.h"
#include "game/levels/level09/level_9_object.h"
#include "game/levels/level09/level_9_panel.h"

namespace ts {
namespace {

// The poor home's busiest stretch: the thought bubble up and polled, the baby's tears and
// Dad's fever pulsing, the junk cart rolling off with its heap again and again, and a
// valuable flying back from a refused drop.
void BM_Level09_CartRollsAndValuableReturns(benchmark::State& state) {
    RunBusyLevelFrames(
        state, 8,
        [](GameHarness& game) {
            game.Advance(5.1);
            game.Drag("MoneyBag", "JunkCart");
        },
        [](GameHarness& game) {
            Level_9_Panel& cart = game.Get<Level_9_Panel>("/LevelParent/Level_9/JunkCart");
            for (const Ref<TweenPlayer>& anim : cart.allAnims)
                if (anim && !anim->isPlaying()) anim->Restart();
            Level_9_Object& diamond = game.Get<Level_9_Object>("Diamond");
            if (!diamond.isReturning) diamond.Return();
        });
}
BENCHMARK(BM_Level09_CartRollsAndValuableReturns);

}  // namespace
}  // namespace ts
