#include <vector>

#include "bench/levels/level_bench.h"
#include "engine/core/transform.h"
#include "game/levels/level03/level_3.h"
#include "game/levels/level03/level_3_bride.h"

namespace ts {
namespace {

// Level 3 at its busiest: the wind over every bride, then the phone and the shoes queued
// behind it, with all nine brides walking out at once; replayed from the brides' seats
// whenever the steps have played out.
void BM_Level03_BridesWalkingOut(benchmark::State& state) {
    std::vector<Vec3> seats;
    Level_3* level = nullptr;
    RunBusyLevelFrames(
        state, 2,
        [&](GameHarness& game) {
            level = &game.Get<Level_3>("Level_3");
            for (const Ref<Level_3_Bride>& bride : level->allBrides)
                seats.push_back(bride->transform().position());
            level->bridesToMoveOnPhoneStep = level->allBrides;
            level->bridesToMoveOnShoesStep = level->allBrides;
        },
        [&](GameHarness&) {
            if (level->isStepInProgress) return;
            for (size_t i = 0; i < seats.size(); ++i)
                level->allBrides[i]->transform().SetPosition(seats[i]);
            level->totalSteps = 0;
            level->BridesOnWind();
            level->onPhonePlaced();
            level->onShoesRemoved();
        });
}
BENCHMARK(BM_Level03_BridesWalkingOut);

}  // namespace
}  // namespace ts
