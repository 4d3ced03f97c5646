#include <benchmark/benchmark.h>

#include <string>

#include "bench/levels/level_bench.h"
#include "game/levels/level08/level_8.h"
#include "game/levels/level08/level_8_object.h"
#include "game/levels/level08/level_8_student.h"

namespace ts {

namespace {

// The classroom at its busiest: five students leaving at once, each with its bubble, its
// face and its teacher's reaction, their eight pictures flashing and blinking out, the
// others dizzy, the help counting and the palette flying back from a refused drop. The
// five steps are started again as the students vanish, and their counts never reach the
// goal.
void BM_Level08_FiveStudentsLeavingAndReturningPalette(benchmark::State& state) {
    constexpr int kLeaving = 5;
    // A vanish takes 2.5 s, 150 frames; the students come back a little after.
    constexpr int kCycleFrames = 160;
    int frame = 0;
    RunBusyLevelFrames(
        state, 7, [](GameHarness& game) { game.Advance(Level_8::kOpeningSeconds + 0.1); },
        [&frame](GameHarness& game) {
            Level_8& level = game.Get<Level_8>("Level_8");
            Level_8_Object& palette = game.Get<Level_8_Object>("Palette");
            if (!palette.isReturning) palette.Return();
            if (frame++ % kCycleFrames != 0) return;
            level.totalSteps = 0;
            for (int n = 1; n <= kLeaving; ++n) {
                const std::string path = "/LevelParent/Level_8/Student" + std::to_string(n);
                game.Find(path).SetActive(true);
                auto& student = game.Get<Level_8_Student>(path);
                student.isAvailable = true;
                level.CheckStep(n, &student, {}, kNoHintStep);
            }
        });
}
BENCHMARK(BM_Level08_FiveStudentsLeavingAndReturningPalette);

}  // namespace
}  // namespace ts
