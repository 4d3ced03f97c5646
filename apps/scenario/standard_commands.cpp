/*
 * Builds the table that ties each command's words and parameters to its handler. The parameter
 * lists are a contract with the handlers, which read arguments by position: reordering or dropping
 * one here means changing the handler too. The groups run from setup through pointer input and
 * expectations to output files.
 */
#include "apps/scenario/standard_commands.h"

#include "apps/scenario/command_handlers.h"

namespace ts {

namespace {

using K = ScenarioParamKind;

// The label names the argument; the empty third field is the list of choices, which only OneOf
// fills.
ScenarioParam P(K kind, std::string label) {
    return {kind, std::move(label), {}};
}

// Needs no label, because the choices themselves say what may be written.
ScenarioParam OneOf(std::vector<std::string> choices) {
    return {K::Choice, "", std::move(choices)};
}

}  // namespace

ScenarioCommandTable StandardScenarioCommands() {
    ScenarioCommandTable table;
    auto add = [&](std::string name, std::vector<ScenarioParam> params, ScenarioHandler run) {
        // The inner braces wrap the parameters as the single form of the command. A command with
        // several forms, such as the game's "play level", has to call Add on the table itself.
        table.Add({std::move(name), {std::move(params)}, std::move(run)});
    };

    add("pref set", {P(K::Name, "KEY"), P(K::PrefValue, "VALUE")}, commands::PrefSet);
    add("scene", {P(K::Name, "SCENE")}, commands::Scene);
    add("wait", {P(K::Seconds, "SECONDS")}, commands::Wait);
    add("frames", {P(K::Count, "N")}, commands::Frames);
    // AdsNext compares these words as text and treats the last one as its default case, so the
    // spellings must match on both sides.
    add("ads next", {OneOf({"reward", "close", "fail"})}, commands::AdsNext);
    add("net", {OneOf({"offline", "online"})}, commands::Net);
    add("clock", {P(K::ClockOffset, "OFFSET")}, commands::Clock);

    add("tap", {P(K::Target, "TARGET")}, commands::Tap);
    add("drag", {P(K::Target, "FROM"), P(K::Target, "TO")}, commands::Drag);
    add("press", {P(K::Target, "TARGET")}, commands::Press);
    add("move", {P(K::Target, "TARGET")}, commands::Move);
    add("release", {}, commands::Release);
    add("click", {P(K::Name, "BUTTON")}, commands::Click);

    add("expect active", {P(K::Name, "PATH")}, commands::ExpectActive);
    add("expect inactive", {P(K::Name, "PATH")}, commands::ExpectInactive);
    add("expect text", {P(K::Name, "PATH"), P(K::Text, "\"TEXT\"")}, commands::ExpectText);
    add("expect pref", {P(K::Name, "KEY"), P(K::PrefValue, "VALUE")}, commands::ExpectPref);
    add("expect event", {P(K::Name, "EVENT")}, commands::ExpectEvent);
    add("expect log", {P(K::Text, "\"TEXT\"")}, commands::ExpectLog);
    add("expect scene", {P(K::Name, "SCENE")}, commands::ExpectScene);

    add("snapshot", {P(K::Name, "FILE.png")}, commands::Snapshot);
    add("dump", {P(K::Name, "FILE.json")}, commands::Dump);
    return table;
}

}  // namespace ts
