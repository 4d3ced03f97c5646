/*
 * Checks what a scenario expects of the running game. Each handler reads its arguments, looks up
 * the present state and passes session.Expect a verdict with two texts, what was wanted and what
 * was seen. A check that cannot be made at all, such as for text on an object without any, throws
 * instead. Arguments are indexed without a count check, so a step must arrive with all of them.
 */
#include <algorithm>
#include <stdexcept>

#include "apps/scenario/command_handlers.h"
#include "apps/scenario/scenario_objects.h"
#include "apps/scenario/scenario_session.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"

namespace ts::commands {

namespace {

// Quotes inside the text are not escaped; the result is meant for reading, not parsing.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Whether the object a name stands for is active: a path names one object whatever its
// state; a bare name names the one active object, so "inactive" means none of that name is.
void ExpectActivity(ScenarioSession& session, const ScenarioStep& step, bool wantActive) {
    const std::string& name = step.args[0].text;
    std::string expected = Quote(name) + (wantActive ? " active" : " inactive");
    std::vector<SceneObject*> candidates = FindScenarioCandidates(session.engine(), name);
    // A missing object fails "inactive" too, so a mistyped name cannot pass as an object that is
    // switched off.
    if (candidates.empty()) {
        session.Expect(step, false, expected,
                       IsObjectPath(name) ? "no object at that path" : "no object of that name");
        return;
    }
    std::vector<SceneObject*> active;
    for (SceneObject* o : candidates)
        if (o->activeInHierarchy()) active.push_back(o);
    // Several active objects fail both expectations, since the name then does not stand for one
    // object.
    if (active.size() > 1) {
        session.Expect(step, false, expected,
                       std::to_string(active.size()) + " active objects of that name (" +
                           JoinPaths(active) + ")");
    } else if (wantActive) {
        // Either none or one is active here. The last text describes the failing case, although it
        // is passed along when the check holds as well.
        session.Expect(step, active.size() == 1, expected,
                       "it inactive (" + JoinPaths(candidates) + ")");
    } else {
        session.Expect(step, active.empty(), expected, "it active (" + JoinPaths(active) + ")");
    }
}

std::string LastLines(const LogCapture& log, size_t count) {
    const auto& entries = log.Entries();
    if (entries.empty()) return "an empty log";
    std::string lines;
    // With 5 entries and a count of 3 this starts at index 2. Comparing before subtracting keeps
    // the unsigned difference from wrapping when the log is shorter than the count.
    size_t first = entries.size() > count ? entries.size() - count : 0;
    for (size_t i = first; i < entries.size(); ++i)
        lines += (lines.empty() ? "" : " | ") + entries[i].message;
    return std::to_string(entries.size()) + " other log lines, the last: " + lines;
}

}  // namespace

void ExpectActive(ScenarioSession& session, const ScenarioStep& step) {
    ExpectActivity(session, step, true);
}

void ExpectInactive(ScenarioSession& session, const ScenarioStep& step) {
    ExpectActivity(session, step, false);
}

void ExpectText(ScenarioSession& session, const ScenarioStep& step) {
    SceneObject& object = FindScenarioObject(session.engine(), step.args[0].text);
    const Text* text = object.GetComponent<Text>();
    if (!text) throw std::runtime_error(object.Path() + " has no Text");
    const std::string& want = step.args[1].text;
    // The whole text must match, including case and blanks.
    session.Expect(step, text->text == want, "text of " + object.Path() + " " + Quote(want),
                   Quote(text->text));
}

void ExpectPref(ScenarioSession& session, const ScenarioStep& step) {
    const std::string& key = step.args[0].text;
    const ScenarioArg& want = step.args[1];
    std::string expected = "pref " + key + " " +
                           (want.kind == ScenarioArg::Kind::Number ? want.text : Quote(want.text));
    // Must come before the test of the kind: a missing key would return both defaults and pass for
    // a string.
    if (!Prefs::HasKey(key)) {
        session.Expect(step, false, expected, "no such pref");
        return;
    }
    // A key holds an integer or a string; reading it as the other kind gives the default,
    // so two different defaults tell which kind it holds.
    bool isInt = Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
    // A stored 5 reads as 5 both times and counts as an integer; a stored string reads as 0, then
    // 1.
    std::string saw = isInt ? std::to_string(Prefs::GetInt(key, 0)) : Quote(Prefs::GetString(key));
    // The kind has to match as well as the value: a stored integer 3 does not meet a wanted "3" in
    // quotes.
    bool held = want.kind == ScenarioArg::Kind::Number
                    ? isInt && Prefs::GetInt(key, 0) == static_cast<int>(want.number)
                    : !isInt && Prefs::GetString(key) == want.text;
    session.Expect(step, held, expected, saw);
}

void ExpectEvent(ScenarioSession& session, const ScenarioStep& step) {
    std::optional<std::vector<std::string>> events = session.SentEvents();
    // No event list at all is an error in the setup and throws; an empty list is a normal answer
    // and simply fails the check.
    if (!events)
        throw std::runtime_error(
            "expect event needs the game's analytics events, and no extension provides them");
    const std::string& name = step.args[0].text;
    // Compares whole names, so "lvl_3" does not match a sent "lvl_3_comp".
    bool sent = std::find(events->begin(), events->end(), name) != events->end();
    std::string saw;
    for (const auto& event : *events) saw += (saw.empty() ? "" : ", ") + event;
    session.Expect(step, sent, "event " + name, saw.empty() ? "no events" : "events " + saw);
}

void ExpectLog(ScenarioSession& session, const ScenarioStep& step) {
    const std::string& want = step.args[0].text;
    // The last three lines are gathered even when the check holds, to show what the log had
    // instead.
    session.Expect(step, session.log().Contains(want), "a log line with " + Quote(want),
                   LastLines(session.log(), 3));
}

void ExpectScene(ScenarioSession& session, const ScenarioStep& step) {
    const std::string& name = session.engine().activeScene().name;
    // An empty name is reported as no scene.
    session.Expect(step, name == step.args[0].text, "scene " + Quote(step.args[0].text),
                   name.empty() ? "no scene" : "scene " + Quote(name));
}

}  // namespace ts::commands
