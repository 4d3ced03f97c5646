/*
 * Reads the level names straight from the scene's JSON, without an engine.
 */
#include "tests/game/support/shipped_levels.h"

#include <filesystem>

#include "engine/resources/json_file.h"

namespace ts {

std::vector<std::string> ShippedLevelNames() {
    Json scene =
        ReadJsonFile(std::filesystem::path(TENSTEPS_ASSET_DIR) / "scenes" / "GamePlay.json");
    // The first GameManager script wins; one without levelsNames throws, while no such script
    // gives an empty list.
    for (const Json& object : scene["objects"])
        for (const Json& script : object.value("scripts", Json::array()))
            if (script.value("type", "") == "GameManager")
                return script.at("levelsNames").get<std::vector<std::string>>();
    return {};
}

}  // namespace ts
