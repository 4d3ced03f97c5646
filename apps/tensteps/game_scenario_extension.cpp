#include "apps/tensteps/game_scenario_extension.h"

#include <filesystem>

#include "apps/scenario/scenario_command.h"
#include "apps/scenario/scenario_session.h"
#include "engine/core/engine.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"
#include "game/ads/local_rewarded_network.h"
#include "game/services/event_log.h"

namespace ts {

namespace {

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
void FillLevelLists(Json& objects, const std::string& levelName) {
    if (!objects.is_array()) return;
    for (Json& object : objects) {
        if (!object.is_object()) continue;
        if (auto scripts = object.find("scripts"); scripts != object.end() && scripts->is_array())
            for (Json& script : *scripts) {
                if (!script.is_object()) continue;
                const std::string type = script.value("type", "");
                if (type != "GameManager" && type != "LevelSelection") continue;
                if (auto names = script.find("levelsNames");
                    names != script.end() && names->is_array())
                    for (Json& name : *names) name = levelName;
            }
        if (auto children = object.find("children"); children != object.end())
            FillLevelLists(*children, levelName);
    }
}

void TestLevel(ScenarioSession& session, const ScenarioStep& step) {
    PlayLevelInEverySlot(session.engine(), step.args[0].text);
}

}  // namespace

GameScenarioExtension::~GameScenarioExtension() {
    if (session_) LocalRewardedNetwork::SetOutcomeSource(nullptr);
}

void GameScenarioExtension::AddCommands(ScenarioCommandTable& commands) {
    commands.Add({"test level", {{{ScenarioParamKind::Name, "TEMPLATE", {}}}}, TestLevel});
}

void GameScenarioExtension::Attach(ScenarioSession& session) {
    session_ = &session;
    LocalRewardedNetwork::SetOutcomeSource(
        [this] { return EndingOf(session_->TakeNextAdOutcome()); });
}

std::optional<std::vector<std::string>> GameScenarioExtension::SentEvents() const {
    if (!session_) return std::nullopt;
    return EventLog::ReadNames(session_->dataDir());
}

void PlayLevelInEverySlot(Engine& engine, const std::string& levelName) {
    engine.SetSceneBuilder([levelName](Engine& e, const std::string& sceneName) {
        std::filesystem::path relative = "scenes/" + sceneName + ".json";
        std::optional<std::filesystem::path> file = Resources::Locate(relative);
        if (!file)
            throw SceneDataError(relative.generic_string() + ": not found in any asset root");
        Json document = ReadJsonFile(*file);
        if (document.is_object())
            if (auto objects = document.find("objects"); objects != document.end())
                FillLevelLists(*objects, levelName);
        BuildScene(e, document, file->string());
    });
}

}  // namespace ts
