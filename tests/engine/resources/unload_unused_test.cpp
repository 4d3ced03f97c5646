/*
 * Checks that Resources::UnloadUnused drops the templates no outside pointer holds and returns how
 * many went, with weak pointers watching a template without keeping it loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "probe.h"

namespace ts {
namespace {

class UnloadUnusedTest : public ::testing::Test {
  protected:
    void SetUp() override { Resources::SetRoots({DataRoot()}); }
};

TEST_F(UnloadUnusedTest, DropsOnlyTheTemplatesNothingElseHolds) {
    // The temporary TemplatePtr is gone after this statement, so nothing in the test holds
    // Level_1.
    std::weak_ptr<const Template> released = Resources::LoadTemplate("Levels/Level_1");
    TemplatePtr held = Resources::LoadTemplate("Texts/Greeting");
    ASSERT_FALSE(released.expired());

    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(Resources::LoadTemplate("Texts/Greeting"), held);

    // A dropped template loads again, as it is on disk.
    TemplatePtr again = Resources::LoadTemplate("Levels/Level_1");
    EXPECT_EQ(again->path, "Levels/Level_1");
    EXPECT_TRUE(again->object.is_object());

    again.reset();
    held.reset();
    // Both templates are free now, hence 2; the repeated call finds nothing left to drop.
    EXPECT_EQ(Resources::UnloadUnused(), 2u);
    EXPECT_EQ(Resources::UnloadUnused(), 0u);
}

TEST_F(UnloadUnusedTest, ACopyBuiltFromATemplateDoesNotKeepItLoaded) {
    Engine engine;
    std::weak_ptr<const Template> level = Resources::LoadTemplate("Levels/Level_1");
    RegisterProbe();
    // The pointer from lock() lives only until this statement ends, so the copy alone remains when
    // unloading.
    SceneObject& copy = Instantiate(*level.lock());
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_TRUE(level.expired());
    EXPECT_TRUE(copy.IsAlive());
}

}  // namespace
}  // namespace ts
