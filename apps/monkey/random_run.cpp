/*
 * Runs one seeded game from prelude to result. The prelude goes through the player, so its lines
 * head the script; then each frame's end updates goesOn, which the player reads between lines.
 */
#include "apps/monkey/random_run.h"

#include <exception>
#include <sstream>

#include "apps/monkey/frame_watch.h"
#include "apps/monkey/level_invariants.h"
#include "apps/monkey/random_player.h"
#include "apps/scenario/scenario_session.h"

namespace ts {

RandomRun PlayAtRandom(ScenarioSession& session, const ScenarioCommandTable& commands,
                       const std::string& prelude, int levelIndex, std::uint32_t seed,
                       double seconds) {
    RandomRun run;
    const double start = session.engine().time();
    bool goesOn = true;
    RandomPlayer player(session, commands, seed, [&] { return goesOn; });
    FrameWatch& watch = session.engine().System<FrameWatch>();
    try {
        std::istringstream lines(prelude);
        for (std::string line; std::getline(lines, line);) player.Run(line);
        // Built only after the prelude, so that its baseline is the started level.
        LevelInvariants invariants(session, levelIndex);
        const double end = session.engine().time() + seconds;
        // Testing goesOn first keeps it false once it has turned false.
        watch.Watch(
            [&] { goesOn = goesOn && invariants.AfterFrame() && session.engine().time() < end; });
        // The inner try keeps the invariants in scope, so won and lost are still read after the
        // game throws.
        try {
            while (goesOn) player.Act();
            player.LetGo();
        } catch (const std::exception& e) {
            run.failure = std::string("the game threw: ") + e.what();
        }
        // The callback refers to locals of this function and must not outlive them.
        watch.Stop();
        if (run.failure.empty()) run.failure = invariants.failure();
        run.won = invariants.won();
        run.lost = invariants.lost();
    } catch (const std::exception& e) {
        watch.Stop();
        run.failure = std::string("the run could not start: ") + e.what();
    }
    run.script = player.script();
    run.seconds = session.engine().time() - start;
    return run;
}

}  // namespace ts
