/*
 * Checks the table that gives layers their names, the bit masks over those layers, and the reading
 * of masks from JSON. The table is static state shared by the whole process, so the fixture copies
 * it before each test and puts it back afterwards. Name lookups while reading a mask go through
 * that same table, so a test that expects particular layers sets the names before it reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics2d/layers.h"
#include "tests/engine/physics2d/plain_data_context.h"

namespace ts {
namespace {

class LayersTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = Layers::Names(); }
    // Runs even after a failed assertion, so a replaced table does not leak into the next test.
    void TearDown() override { Layers::SetNames(saved_); }

    // Calls the codec directly, without a component around it. The object exists only because the
    // context needs a current one.
    LayerMask Read(const Json& v) {
        PlainDataContext ctx(engine_.CreateObject("reader"));
        LayerMask mask;
        FieldCodec<LayerMask>::Read(v, mask, ctx);
        return mask;
    }

  private:
    std::vector<std::string> saved_;
    Engine engine_;
};

TEST_F(LayersTest, DefaultTableNamesDefaultAndUi) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(1), "");
    // Unnamed layers hold an empty name, yet looking up an empty name finds none of them.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::NameToLayer("Objects"), -1);
}

TEST_F(LayersTest, SetNamesReplacesTheWholeTable) {
    // The position in the list is the layer number, so "Objects" becomes 3. "UI" is gone
    // afterwards because the old table is not merged in.
    Layers::SetNames({"Default", "", "", "Objects", "Panel"});
    EXPECT_EQ(Layers::NameToLayer("Objects"), 3);
    EXPECT_EQ(Layers::NameToLayer("Panel"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), -1);
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");

    // All 32 slots may be filled, 0 to 31; a 33rd name is refused with an error instead of being
    // cut off.
    std::vector<std::string> full(32);
    full[31] = "Last";
    Layers::SetNames(full);
    EXPECT_EQ(Layers::NameToLayer("Last"), 31);
    EXPECT_THROW(Layers::SetNames(std::vector<std::string>(33, "x")), LoadError);
}

TEST_F(LayersTest, MaskContainsItsBitsOnly) {
    // Bit 31 is shifted as unsigned and then cast, since it is the sign bit of a 32-bit int.
    LayerMask mask{(1 << 3) | static_cast<int>(1u << 31)};
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(4));
    EXPECT_FALSE(mask.Contains(32));
    // Bit 31 is set in this mask, so a shift count that wrapped from -1 round to 31 would show up
    // here as true.
    EXPECT_FALSE(mask.Contains(-1));
    // A default mask holds all layers, not none.
    EXPECT_TRUE(LayerMask{}.Contains(0));
    EXPECT_TRUE(LayerMask{}.Contains(31));
}

struct MaskReadCase {
    std::string name;
    std::string json;
    int expected;
};

class LayerMaskReadTest : public LayersTest, public ::testing::WithParamInterface<MaskReadCase> {};

TEST_P(LayerMaskReadTest, ReadsEveryForm) {
    Layers::SetNames({"Default", "", "", "Objects", "Panel"});
    EXPECT_EQ(Read(Json::parse(GetParam().json)).value, GetParam().expected);
}

// 24 is 8 + 16, so bits 3 and 4, taken as it is without any name. The two names give 8 | 1 = 9.
// The empty list must give 0, which also shows that the default of all layers is overwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMaskReadTest,
    ::testing::Values(MaskReadCase{"RawBits", "24", 24}, MaskReadCase{"Everything", "-1", ~0},
                      MaskReadCase{"OneName", R"("Panel")", 1 << 4},
                      MaskReadCase{"Names", R"(["Objects", "Default"])", (1 << 3) | 1},
                      MaskReadCase{"EmptyList", "[]", 0}),
    [](const auto& info) { return info.param.name; });

struct MaskErrorCase {
    std::string name;
    std::string json;
    std::string message;
};

class LayerMaskErrorTest : public LayersTest,
                           public ::testing::WithParamInterface<MaskErrorCase> {};

TEST_P(LayerMaskErrorTest, SaysWhatIsWrong) {
    try {
        Read(Json::parse(GetParam().json));
        // Reached only if reading did not throw, so an accepted bad value fails the test.
        FAIL() << "read " << GetParam().json;
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Errors inside a list begin with the zero-based index of the bad element. These cases run on the
// table as it stood, where "Default" is a known layer, so element 0 passes and the error falls on
// [1].
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMaskErrorTest,
    ::testing::Values(
        MaskErrorCase{"UnknownName", R"("Panle")", "unknown layer \"Panle\""},
        MaskErrorCase{"UnknownInList", R"(["Default", "Nope"])", "[1]: unknown layer \"Nope\""},
        MaskErrorCase{"NumberInList", R"(["Default", 3])",
                      "[1]: expected layer name, got an integer"},
        MaskErrorCase{"Fraction", "1.5",
                      "expected layer mask (int, layer name or list of layer names), got a number"},
        MaskErrorCase{"Bool", "true",
                      "expected layer mask (int, layer name or list of layer names), got a bool"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
