#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/type_info.h"
#include "engine/resources/json_file.h"
#include "game/register_game_types.h"

// Every level folder's types reach the registry through RegisterGameTypes alone: a folder
// the build left out, or a type its register.cpp forgets, would fail the load of its level
// in front of the player.
namespace ts {
namespace {

std::vector<std::filesystem::path> LevelFolders() {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(TENSTEPS_LEVELS_SOURCE_DIR))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The types a folder's headers give a Describe, which makes them script types.
std::set<std::string> DescribedTypes(const std::filesystem::path& folder) {
    static const std::regex describer(R"(Describer<(\w+)>)");
    std::set<std::string> types;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), describer), end; it != end; ++it)
            types.insert((*it)[1].str());
    }
    return types;
}

// The script types a template's objects name, children included.
void CollectScriptTypes(const Json& object, std::set<std::string>& types) {
    if (!object.is_object()) return;
    for (const Json& script : object.value("scripts", Json::array()))
        if (script.contains("type")) types.insert(script["type"].get<std::string>());
    for (const Json& child : object.value("children", Json::array()))
        CollectScriptTypes(child, types);
}

int LevelNumber(const std::filesystem::path& folder) {
    return std::stoi(folder.filename().string().substr(std::string("level").size()));
}

TEST(GameTypes, EveryTypeOfEveryLevelFolderIsRegistered) {
    RegisterGameTypes();
    const TypeRegistry& registry = TypeRegistry::Instance();
    std::vector<std::filesystem::path> folders = LevelFolders();
    ASSERT_GE(folders.size(), 6u);
    for (const std::filesystem::path& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        std::set<std::string> types = DescribedTypes(folder);
        const std::string level = "Level_" + std::to_string(LevelNumber(folder));
        EXPECT_TRUE(types.contains(level)) << "the folder has no level script " << level;
        std::filesystem::path levelTemplate =
            std::filesystem::path(TENSTEPS_ASSET_DIR) / "resources/Levels" / (level + ".json");
        if (std::filesystem::exists(levelTemplate))
            CollectScriptTypes(ReadJsonFile(levelTemplate), types);
        for (const std::string& type : types)
            EXPECT_NE(registry.Find(type), nullptr) << type << " is not registered";
    }
}

}  // namespace
}  // namespace ts
