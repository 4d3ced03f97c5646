/*
 * Makes one parameterised test out of each .scn file in the scenario directory and expects
 * GameHarness::RunScenario to return 0 for it. The directory is listed when gtest registers the
 * suite, before the first test runs, so a new scenario file is picked up without a change here.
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

std::filesystem::path ScenarioDir() {
    return std::filesystem::path(TENSTEPS_TEST_DATA) / "game" / "scenarios";
}

std::vector<std::filesystem::path> ScenarioFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioDir()))
        if (entry.path().extension() == ".scn") files.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting keeps the test order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class ScenarioFile : public ::testing::TestWithParam<std::filesystem::path> {};

// Runs the file as `tensteps run FILE --assets ...` does, with the game's extension: a new
// launch of the game with a fresh data directory.
TEST_P(ScenarioFile, EveryExpectationHolds) {
    std::ostringstream out;
    EXPECT_EQ(GameHarness::RunScenario(GetParam(), out), 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Game, ScenarioFile, ::testing::ValuesIn(ScenarioFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             // gtest allows letters, digits and underscores in a name, so a stem
                             // like "a-b" becomes "a_b".
                             std::string name = info.param.stem().string();
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     // std::isalnum is undefined for a negative char, hence the
                                     // cast.
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace ts
