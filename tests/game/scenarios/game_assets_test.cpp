#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/tensteps/game_validation.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

// What `tensteps validate` checks, over the shipped assets and the test level's root, with
// every level's scenarios: each asset on its own and every shipped level complete.
TEST(GameAssets, PassTheValidator) {
    GameHarness game;
    GameValidation result = ValidateGame(GameHarness::AssetRoots(),
                                         std::filesystem::path(TENSTEPS_TEST_DATA) / "levels");
    EXPECT_EQ(result.faults, std::vector<std::string>{});
    EXPECT_GE(result.levels, 6u);
}

}  // namespace
}  // namespace ts
