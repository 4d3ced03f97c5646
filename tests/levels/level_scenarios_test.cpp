/*
 * Finds the scenario files below the test data's levels directory and makes one test of each. The
 * files are gathered while the tests are registered, each one's path is the test's parameter, and
 * what the run prints becomes the failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

std::vector<std::filesystem::path> LevelScenarios() {
    std::vector<std::filesystem::path> files;
    std::filesystem::path root = std::filesystem::path(TENSTEPS_TEST_DATA) / "levels";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".scn") files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the order of the tests the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

class LevelScenario : public ::testing::TestWithParam<std::filesystem::path> {};

// A new launch of the game with a fresh data directory for every file.
TEST_P(LevelScenario, EveryExpectationHolds) {
    std::ostringstream out;
    EXPECT_EQ(GameHarness::RunScenario(GetParam(), out), 0) << out.str();
}

std::string TestName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name =
        info.param.parent_path().filename().string() + "_" + info.param.stem().string();
    // GoogleTest takes only letters, digits and underscores in such a name, so level36/a-b.scn
    // becomes level36_a_b.
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScenario, ::testing::ValuesIn(LevelScenarios()), TestName);

}  // namespace
}  // namespace ts
