/*
 * Adds the game's own commands to a scenario run and links the run to the game's ads and event
 * log. AddCommands registers the handlers; Attach installs a callback that takes each video's
 * ending from the session, and the destructor removes it. The level commands prepare a scene load:
 * test level installs a scene builder that rewrites the level lists, and play level writes prefs
 * and then starts the play scene. A scenario that uses both must give test level first, because
 * the builder acts only on later loads.
 */
#include "apps/tensteps/game_scenario_extension.h"

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "apps/scenario/scenario_command.h"
#include "apps/scenario/scenario_session.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"
#include "game/ads/local_rewarded_network.h"
#include "game/hud/ui_manager.h"
#include "game/localization/language_selector.h"
#include "game/services/consent_platform.h"
#include "game/services/event_log.h"

namespace ts {

namespace {

// Translates the scenario's outcome into the ad network's own type. Reward leaves the switch and
// shares the final return, so the function has a result on every path.
VideoEnding EndingOf(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Close:
            return VideoEnding::Close;
        case AdOutcome::Fail:
            return VideoEnding::Fail;
        case AdOutcome::Reward:
            break;
    }
    return VideoEnding::Reward;
}

// Every level list below `objects`, children included (the play scene's GameManager and the
// level grid's LevelSelection), gets `levelName` in each of its slots.
// Slots from `built` on name no template, so the game takes them for levels not built yet.
void FillLevelLists(Json& objects, const std::string& levelName, std::size_t built) {
    // Anything of an unexpected shape is skipped without an error, here and below, and stays in
    // the document for BuildScene to deal with.
    if (!objects.is_array()) return;
    for (Json& object : objects) {
        if (!object.is_object()) continue;
        if (auto scripts = object.find("scripts"); scripts != object.end() && scripts->is_array())
            for (Json& script : *scripts) {
                if (!script.is_object()) continue;
                const std::string type = script.value("type", "");
                if (type != "GameManager" && type != "LevelSelection") continue;
                // The names are replaced in place and the length stays the same. With built = 2, a
                // list of four becomes levelName, levelName, Unbuilt_3, Unbuilt_4.
                if (auto names = script.find("levelsNames");
                    names != script.end() && names->is_array())
                    for (std::size_t slot = 0; slot < names->size(); ++slot)
                        (*names)[slot] =
                            slot < built ? levelName : "Unbuilt_" + std::to_string(slot + 1);
            }
        if (auto children = object.find("children"); children != object.end())
            FillLevelLists(*children, levelName, built);
    }
}

void TestLevel(ScenarioSession& session, const ScenarioStep& step) {
    // The argument count tells the two forms apart. In the longer one the word "built" is itself
    // args[1], which puts K at args[2].
    if (step.args.size() == 1) {
        PlayLevelInEverySlot(session.engine(), step.args[0].text);
        return;
    }
    PlayLevelInFirstSlots(session.engine(), step.args[0].text,
                          static_cast<std::size_t>(step.args[2].number));
}

// The prelude of nearly every level scenario: a player past the first launch (the language
// chosen, the consent form answered) at level N with S levels done in order, then the play scene up
// to its first frame.
void PlayLevel(ScenarioSession& session, const ScenarioStep& step) {
    const int number = static_cast<int>(step.args[0].number);
    // Zero would otherwise be stored as level -1, because the pref counts from 0.
    if (number < 1)
        throw std::runtime_error("levels are counted from 1, as the player sees them, not " +
                                 step.args[0].text);
    // "play level 5" stores Level 4 and Stage 4; "play level 5 stage 7" stores Level 4 and Stage
    // 7.
    const int stage = step.args.size() > 1 ? static_cast<int>(step.args[2].number) : number - 1;
    // All prefs are written before StartScene, which already runs the scene's first frame; values
    // set afterwards would come too late for it.
    Prefs::SetInt(kFirstTimeLanguageKey, 1);
    AnswerConsentOnAnEarlierLaunch();
    Prefs::SetInt("Level", number - 1);
    Prefs::SetInt("Stage", stage);
    Prefs::Save();
    session.StartScene("GamePlay");
}

void ExpectBar(ScenarioSession& session, const ScenarioStep& step) {
    auto* hud = session.engine().FindObjectOfType<UIManager>(true);
    // A missing bar stops the step with an exception, whereas a wrong text below is only recorded
    // and the run goes on.
    if (!hud || !hud->barText)
        throw std::runtime_error("expect bar needs the play scene's progress bar, and scene \"" +
                                 session.engine().activeScene().name + "\" has none");
    // Joined from the words as typed and not from their numbers, so "03" keeps its zero.
    const std::string want = step.args[0].text + " / " + step.args[2].text;
    const std::string& shown = hud->barText->text;
    session.Expect(step, shown == want, "the progress bar at \"" + want + "\"",
                   "\"" + shown + "\"");
}

}  // namespace

GameScenarioExtension::~GameScenarioExtension() {
    // The outcome source is shared by the whole program and its callback holds this object, so it
    // must go before the object does. An extension that was never attached leaves it alone, as it
    // may belong to another.
    if (session_) LocalRewardedNetwork::SetOutcomeSource(nullptr);
}

void GameScenarioExtension::AddCommands(ScenarioCommandTable& commands) {
    using K = ScenarioParamKind;
    // Both test level and play level register two forms, a short one and one with a fixed word and
    // a count; the handlers tell them apart by the number of arguments.
    const ScenarioParam levelTemplate{K::Name, "TEMPLATE", {}};
    commands.Add(
        {"test level",
         {{levelTemplate}, {levelTemplate, {K::Choice, "", {"built"}}, {K::Count, "K", {}}}},
         TestLevel});
    const ScenarioParam level{K::Count, "N", {}};
    commands.Add({"play level",
                  {{level}, {level, {K::Choice, "", {"stage"}}, {K::Count, "S", {}}}},
                  PlayLevel});
    // The slash is a word of its own, so it needs spaces around it: 03/10 would reach the command
    // as a single word.
    commands.Add({"expect bar",
                  {{{K::Count, "DONE", {}}, {K::Choice, "", {"/"}}, {K::Count, "TOTAL", {}}}},
                  ExpectBar});
}

void GameScenarioExtension::Attach(ScenarioSession& session) {
    session_ = &session;
    // The callback captures this object and reads session_ when a video ends, so attaching to
    // another session redirects it. Each call uses up the outcome the scenario set.
    LocalRewardedNetwork::SetOutcomeSource(
        [this] { return EndingOf(session_->TakeNextAdOutcome()); });
}

std::optional<std::vector<std::string>> GameScenarioExtension::SentEvents() const {
    // Before Attach there is no data directory to read. Returning nothing says that no events are
    // kept here, which differs from an empty list.
    if (!session_) return std::nullopt;
    return EventLog::ReadNames(session_->dataDir());
}

void PlayLevelInEverySlot(Engine& engine, const std::string& levelName) {
    // The largest size_t puts every slot below the limit, so no slot gets an Unbuilt name.
    PlayLevelInFirstSlots(engine, levelName, std::numeric_limits<std::size_t>::max());
}

void PlayLevelInFirstSlots(Engine& engine, const std::string& levelName, std::size_t built) {
    // The name and the count are captured by value because the builder runs at later scene loads,
    // after this call has returned.
    engine.SetSceneBuilder([levelName, built](Engine& e, const std::string& sceneName) {
        std::filesystem::path relative = "scenes/" + sceneName + ".json";
        std::optional<std::filesystem::path> file = Resources::Locate(relative);
        if (!file)
            throw SceneDataError(relative.generic_string() + ": not found in any asset root");
        // Read afresh at each load and changed only in memory, so the asset file keeps its own
        // level names.
        Json document = ReadJsonFile(*file);
        if (document.is_object())
            if (auto objects = document.find("objects"); objects != document.end())
                FillLevelLists(*objects, levelName, built);
        // Runs even when no level list was found, so other scenes load with their content as it
        // stands in the file.
        BuildScene(e, document, file->string());
    });
}

}  // namespace ts
