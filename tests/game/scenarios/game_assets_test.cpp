#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/validator.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

// What `tensteps validate` checks, over the shipped assets and the test level's root.
TEST(GameAssets, PassTheValidator) {
    GameHarness game;
    EXPECT_EQ(ValidateAssets(GameHarness::AssetRoots()), std::vector<std::string>{});
}

}  // namespace
}  // namespace ts
