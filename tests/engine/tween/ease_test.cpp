/*
 * Checks Evaluate, which turns progress t into an eased amount for a given Ease. Some tests state
 * properties: fixed ends, t held to the range 0 to 1, and the symmetry within a family of curves.
 * Others compare single points with known values. Back and elastic curves may leave the range 0 to
 * 1 on the way, so no test requires every result to stay inside it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ease.h"

namespace ts {
namespace {

// The three forms of one curve, kept together so that they can be checked against each other.
// Linear has no such forms and is missing from the table.
struct Family {
    const char* name;
    Ease in, out, inOut;
};

constexpr Family kFamilies[] = {
    {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneWithoutJumps) {
    // Walks the enum's own name table, so a curve listed there is covered without a change here.
    for (const auto& [name, ease] : EnumNames<Ease>::values) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // No curve may leap at either end: a tween would visibly snap on its first or
        // last frame.
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(Ease, OutMirrorsInAndInOutMeetsHalfWay) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // Out is in run backwards and flipped. For quad at 0.3, in(0.7) is 0.49, so out(0.3) must
        // be 0.51.
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f, 0.95f})
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << t;
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        // In-out is symmetric about its midpoint: quad gives 0.18 at 0.3 and 0.82 at 0.7.
        EXPECT_NEAR(Evaluate(f.inOut, 0.3f), 1 - Evaluate(f.inOut, 0.7f), 1e-5f);
    }
}

TEST(Ease, KnownValues) {
    // Values follow from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InExpo at
    // 0.5 is 2 to the power -5. OutBounce first touches 1 at 1 / 2.75, and InBack dips below zero.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    float backMax = 0, elasticMax = 0;
    // Samples 0.01 to 0.99. Step 10 hits t = 0.1, where OutElastic is 1.25, so the bound of 1.2 is
    // passed.
    for (int i = 1; i < 100; ++i) {
        backMax = std::max(backMax, Evaluate(Ease::OutBack, i / 100.0f));
        elasticMax = std::max(elasticMax, Evaluate(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_NEAR(backMax, 1.1f, 0.01f);
    EXPECT_GT(elasticMax, 1.2f);
}

}  // namespace
}  // namespace ts
