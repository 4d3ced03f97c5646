/*
 * Carries out the scenario steps that prepare a run or let time pass: prefs, scene loads, waiting,
 * ad endings, network and clock. Each handler reads its arguments by position without checking
 * their number, so it relies on the parameters registered for it in StandardScenarioCommands.
 */
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "apps/scenario/command_handlers.h"
#include "apps/scenario/scenario_session.h"
#include "engine/prefs/prefs.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_runner.h"

namespace ts::commands {

void PrefSet(ScenarioSession&, const ScenarioStep& step) {
    const std::string& key = step.args[0].text;
    const ScenarioArg& value = step.args[1];
    // The kind of the argument picks the stored type: a number becomes an int, with any fraction
    // dropped, and the rest is kept as a string.
    if (value.kind == ScenarioArg::Kind::Number)
        Prefs::SetInt(key, static_cast<int>(value.number));
    else
        Prefs::SetString(key, value.text);
    // Saved at once, not left to the save at the end of the run.
    Prefs::Save();
}

void Scene(ScenarioSession& session, const ScenarioStep& step) {
    session.StartScene(step.args[0].text);
}

void Wait(ScenarioSession& session, const ScenarioStep& step) {
    double seconds = step.args[0].number;
    // Keeps the frame count within an int: at 60 frames a second the limit is about 35.8 million
    // seconds of game time.
    if (seconds / session.frameTime() > INT32_MAX)
        throw std::runtime_error("a wait that long would never end");
    session.runner().Advance(seconds);
}

void Frames(ScenarioSession& session, const ScenarioStep& step) {
    session.StepFrames(static_cast<int>(step.args[0].number));
}

void AdsNext(ScenarioSession& session, const ScenarioStep& step) {
    const std::string& how = step.args[0].text;
    // The last case takes whatever is neither reward nor close, so a new word in the command table
    // needs its own case here.
    session.SetNextAdOutcome(how == "reward"  ? AdOutcome::Reward
                             : how == "close" ? AdOutcome::Close
                                              : AdOutcome::Fail);
}

void Net(ScenarioSession& session, const ScenarioStep& step) {
    session.device().SetReachability(step.args[0].text == "offline"
                                         ? NetworkReachability::NotReachable
                                         : NetworkReachability::ReachableViaLocalArea);
}

void Clock(ScenarioSession& session, const ScenarioStep& step) {
    // The number counts seconds, so 25 hours arrive as 90000; the cast cuts it to whole ticks of
    // the wall clock.
    session.device().AdvanceClock(std::chrono::duration_cast<WallClock::duration>(
        std::chrono::duration<double>(step.args[0].number)));
}

}  // namespace ts::commands
