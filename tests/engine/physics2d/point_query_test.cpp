/*
 * Checks scene-wide 2D queries: which collider is reported at a point or along a ray when several
 * compete. Tests build small scenes of 2 x 2 boxes and compare the name of the object that was
 * hit. At a point the collider drawn on top wins, by sorting order and then by place in the
 * hierarchy; along a ray the nearest wins and drawing order only breaks ties. The queries are
 * static and get no engine passed in, and they must reflect changes to the scene at once, without
 * a step in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/script.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"

namespace ts {
namespace {

// Gives an object a sorting order, as a sprite would.
class Painted : public Renderer {};

// Runs one change during the update phase and asks the point query straight after it.
class SameFrameProbe : public Script {
  public:
    std::function<void()> change;
    std::function<std::string()> query;
    // Differs from any expected result, so a probe that never ran cannot pass for a miss.
    std::string seen = "not run";
    void OnUpdate() override {
        // Cleared after its first run, so the change is made once however many updates follow.
        if (!change) return;
        change();
        change = nullptr;
        seen = query();
    }
};

// Members are public because the case tables hold lambdas that build and change scenes through a
// reference to the fixture.
class PointQueryTest : public ::testing::Test {
  public:
    // The position is in world space even under a parent. With size 2 x 2, a box at (0, 0) covers
    // -1..1 on both axes.
    SceneObject& Box(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        SceneObject& o = engine_.CreateObject(name, parent);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        return o;
    }
    SceneObject& Plain(const std::string& name, Transform* parent = nullptr) {
        return engine_.CreateObject(name, parent);
    }
    // Returns the same object so that calls can be nested: Order(Box(...), 5).SetLayer(3).
    static SceneObject& Order(SceneObject& o, int order) {
        o.AddComponent<Painted>().sortingOrder = order;
        return o;
    }
    // A miss converts to false and has no collider to ask for a name, so it is checked first.
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider->object().name() : "none";
    }
    // A zero direction turns the ray cast into a query at the point itself, and the endless
    // distance then plays no part.
    static std::string TopAt(Vec2 p, int mask = ~0) {
        return NameOf(Physics2D::Raycast(p, {0, 0}, INFINITY, mask));
    }
    Engine& engine() { return engine_; }

  private:
    Engine engine_;
};

// A trigger is reported like any other collider. The zone covers 0..2 on both axes, so the first
// point is inside and (3.5, 0.5) is not.
TEST_F(PointQueryTest, TriggersCountAndTheHitNamesItsCollider) {
    SceneObject& zone = Box("Zone", {1, 1});
    auto& collider = *zone.GetComponent<BoxCollider2D>();
    collider.isTrigger = true;

    RaycastHit2D hit = Physics2D::Raycast({1.5f, 0.5f}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_TRUE(hit.collider->isTrigger);
    EXPECT_EQ(hit.transform, &zone.transform());
    EXPECT_EQ(hit.point, (Vec2{1.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::Raycast({3.5f, 0.5f}, {0, 0}));
}

// "Top" lies over "Under"; each change must take "Top" out of the query.
struct LeaveOutCase {
    std::string name;
    std::function<void(PointQueryTest&, SceneObject& top)> change;
    std::string expected;
};

class LeaveOutTest : public PointQueryTest, public ::testing::WithParamInterface<LeaveOutCase> {};

TEST_P(LeaveOutTest, OnlyLiveCollidersInTheMaskAreSeen) {
    // "Under" stays on layer 0 and is the answer once "Top" drops out, which tells a skipped
    // collider from a query that finds nothing.
    Order(Box("Under", {0, 0}), 0);
    SceneObject& holder = Plain("Holder");
    SceneObject& top = Order(Box("Top", {0, 0}, &holder.transform()), 10);
    top.SetLayer(3);
    GetParam().change(*this, top);
    // The mask lets through everything but layer 4, so both objects count at first and "Top" drops
    // out when it moves to 4. No step runs between the change and the query.
    EXPECT_EQ(TopAt({0, 0}, ~(1 << 4)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveOutTest,
    ::testing::Values(
        LeaveOutCase{"Unchanged", [](auto&, SceneObject&) {}, "Top"},
        LeaveOutCase{
            "ColliderDisabled",
            [](auto&, SceneObject& top) { top.GetComponent<Collider2D>()->SetEnabled(false); },
            "Under"},
        LeaveOutCase{"ObjectInactive", [](auto&, SceneObject& top) { top.SetActive(false); },
                     "Under"},
        LeaveOutCase{"ParentInactive",
                     [](auto&, SceneObject& top) { top.parentObject()->SetActive(false); },
                     "Under"},
        LeaveOutCase{"LayerOutsideMask", [](auto&, SceneObject& top) { top.SetLayer(4); }, "Under"},
        LeaveOutCase{"ColliderDestroyed",
                     [](PointQueryTest& t, SceneObject& top) {
                         // Destroying takes the collider out of the query at once, with no wait
                         // for the end of a frame.
                         t.engine().Destroy(*top.GetComponent<Collider2D>());
                     },
                     "Under"},
        LeaveOutCase{"ObjectDestroyed",
                     [](PointQueryTest& t, SceneObject& top) { t.engine().Destroy(top); }, "Under"},
        LeaveOutCase{
            "RendererDisabledStillOnTop",
            [](auto&, SceneObject& top) { top.GetComponent<Painted>()->SetEnabled(false); },
            "Top"}),
    [](const auto& info) { return info.param.name; });

// A change made earlier in the same frame is seen by the next query.
struct SameFrameCase {
    std::string name;
    std::function<void(SceneObject& target)> before;
    std::function<void(SceneObject& target)> change;
    std::string expected;
};

class SameFrameTest : public PointQueryTest, public ::testing::WithParamInterface<SameFrameCase> {};

// The preparation is done before the step, the change and the query both within one update. A
// collider state that was refreshed only once per frame would give the old answer.
TEST_P(SameFrameTest, QueryReadsTheSceneAsItIsNow) {
    SceneObject& holder = Plain("Holder");
    // Covers x 5..7, clear of the queried origin unless a case moves or grows it.
    SceneObject& target = Box("Target", {6, 0}, &holder.transform());
    GetParam().before(target);
    auto& probe = Plain("Probe").AddComponent<SameFrameProbe>();
    // Captures locals by reference, which holds because the step below runs them before the test
    // returns.
    probe.change = [&] { GetParam().change(target); };
    probe.query = [] { return TopAt({0, 0}); };
    engine().Step(1.0 / 60);
    EXPECT_EQ(probe.seen, GetParam().expected);
}

// Each row is chosen so that the answer before the change differs from the one expected after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameFrameTest,
    ::testing::Values(
        SameFrameCase{"EnabledThisFrame",
                      [](SceneObject& t) {
                          t.transform().SetPosition({0, 0});
                          t.GetComponent<Collider2D>()->SetEnabled(false);
                      },
                      [](SceneObject& t) { t.GetComponent<Collider2D>()->SetEnabled(true); },
                      "Target"},
        SameFrameCase{"DisabledThisFrame",
                      [](SceneObject& t) {
                          t.transform().SetPosition({0, 0});
                      },
                      [](SceneObject& t) { t.GetComponent<Collider2D>()->SetEnabled(false); },
                      "none"},
        SameFrameCase{"MovedOntoThePoint", [](SceneObject&) {},
                      [](SceneObject& t) {
                          t.transform().SetPosition({0.5f, 0});
                      },
                      "Target"},
        SameFrameCase{"MovedAway",
                      [](SceneObject& t) {
                          t.transform().SetPosition({0, 0});
                      },
                      [](SceneObject& t) {
                          t.transform().SetPosition({6, 0});
                      },
                      "none"},
        SameFrameCase{"ParentMoved", [](SceneObject&) {},
                      [](SceneObject& t) {
                          // Only the parent moves. The target keeps its local 6 and lands on world
                          // 0, so its world position must be worked out anew.
                          t.parentObject()->transform().SetPosition({-6, 0});
                      },
                      "Target"},
        SameFrameCase{"GrownOverThePoint",
                      [](SceneObject& t) {
                          t.transform().SetPosition({3, 0});
                      },
                      [](SceneObject& t) {
                          // A half-width of 1 becomes 4, so the box round x = 3 reaches from -1 to
                          // 7 and covers the origin.
                          t.transform().SetLocalScale({4, 4, 1});
                      },
                      "Target"},
        SameFrameCase{"ActivatedThisFrame",
                      [](SceneObject& t) {
                          t.transform().SetPosition({0, 0});
                          t.SetActive(false);
                      },
                      [](SceneObject& t) { t.SetActive(true); }, "Target"},
        SameFrameCase{"ColliderAddedThisFrame",
                      [](SceneObject& t) {
                          t.transform().SetPosition({0, 0});
                          // The box is switched off so that only the new circle can be hit.
                          t.GetComponent<Collider2D>()->SetEnabled(false);
                      },
                      [](SceneObject& t) { t.AddComponent<CircleCollider2D>(); }, "Target"}),
    [](const auto& info) { return info.param.name; });

// Which of several overlapping colliders is on top.
struct TopMostCase {
    std::string name;
    std::function<void(PointQueryTest&)> build;
    std::string expected;
};

class TopMostTest : public PointQueryTest, public ::testing::WithParamInterface<TopMostCase> {};

TEST_P(TopMostTest, DrawnOnTopWins) {
    GetParam().build(*this);
    EXPECT_EQ(TopAt({0, 0}), GetParam().expected);
}

// Sorting order decides first. A collider takes it from its own object's renderer, otherwise from
// one on an ancestor, otherwise it is 0. Equal orders go to the later object in a
// parent-before-children walk, with kept roots after scene roots.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopMostTest,
    ::testing::Values(TopMostCase{"HigherOrderBeatsLaterHierarchy",
                                  [](PointQueryTest& t) {
                                      t.Order(t.Box("A", {0, 0}), 10);
                                      t.Order(t.Box("B", {0, 0}), 5);
                                  },
                                  "A"},
                      TopMostCase{"EqualOrderLaterInHierarchy",
                                  [](PointQueryTest& t) {
                                      t.Order(t.Box("A", {0, 0}), 3);
                                      t.Order(t.Box("B", {0, 0}), 3);
                                  },
                                  "B"},
                      TopMostCase{"NoRendererCountsAsZero",
                                  [](PointQueryTest& t) {
                                      t.Box("A", {0, 0});
                                      // Order -1 lies below the 0 that "A" gets without a
                                      // renderer, so "A" wins although it comes earlier.
                                      t.Order(t.Box("B", {0, 0}), -1);
                                  },
                                  "A"},
                      TopMostCase{"ChildComesAfterItsParent",
                                  [](PointQueryTest& t) {
                                      SceneObject& parent = t.Order(t.Box("Parent", {0, 0}), 5);
                                      // Has no renderer and takes 5 from its parent. The tie then
                                      // goes to the child, which comes later in the walk.
                                      t.Box("Child", {0, 0}, &parent.transform());
                                  },
                                  "Child"},
                      TopMostCase{"AncestorRendererGivesTheOrder",
                                  [](PointQueryTest& t) {
                                      SceneObject& group = t.Order(t.Plain("Group"), 20);
                                      t.Box("InGroup", {0, 0}, &group.transform());
                                      // Loses to "InGroup", which has no renderer of its own and
                                      // takes 20 from the group.
                                      t.Order(t.Box("Later", {0, 0}), 10);
                                  },
                                  "InGroup"},
                      TopMostCase{"OwnRendererBeforeTheAncestors",
                                  [](PointQueryTest& t) {
                                      SceneObject& group = t.Order(t.Plain("Group"), 20);
                                      // Its own order of 1 hides the group's 20, so the 10 of
                                      // "Later" is enough to win.
                                      t.Order(t.Box("InGroup", {0, 0}, &group.transform()), 1);
                                      t.Order(t.Box("Later", {0, 0}), 10);
                                  },
                                  "Later"},
                      TopMostCase{"PreOrderNotDepth",
                                  [](PointQueryTest& t) {
                                      SceneObject& r1 = t.Plain("R1");
                                      SceneObject& r1a = t.Plain("R1a", &r1.transform());
                                      t.Box("Deep", {0, 0}, &r1a.transform());
                                      // Comes after the whole subtree of R1, so it beats "Deep"
                                      // even though that is two levels further down.
                                      t.Box("NextRoot", {0, 0});
                                  },
                                  "NextRoot"},
                      TopMostCase{"SiblingIndexNotCreationOrder",
                                  [](PointQueryTest& t) {
                                      t.Box("A", {0, 0});
                                      // Moved in front of "A", so "A" is now the later sibling
                                      // although it was created first.
                                      t.Box("B", {0, 0}).transform().SetSiblingIndex(0);
                                  },
                                  "A"},
                      TopMostCase{"KeptRootsComeAfterSceneRoots",
                                  [](PointQueryTest& t) {
                                      // Created first yet reported on top, because kept roots are
                                      // walked after those of the scene.
                                      t.engine().KeepAcrossLoads(t.Box("Kept", {0, 0}));
                                      t.Box("Scene", {0, 0});
                                  },
                                  "Kept"}),
    [](const auto& info) { return info.param.name; });

// Colliders on one object share its order and place, so the one added later wins. At (0.9, 0.9)
// the box still covers the point, but the round collider does not reach into the corner, and the
// box is reported.
TEST_F(PointQueryTest, LaterColliderOnOneObjectIsOnTop) {
    SceneObject& o = Box("Both", {0, 0});
    auto& second = o.AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}).collider, &second);
    EXPECT_EQ(Physics2D::Raycast({0.9f, 0.9f}, {0, 0}).collider, o.GetComponent<BoxCollider2D>());
}

struct MaskCase {
    std::string name;
    int mask;
    std::string expected;
};

class LayerMaskQueryTest : public PointQueryTest, public ::testing::WithParamInterface<MaskCase> {};

// "OnThree" has the higher order, so "OnFour" can win only when the mask leaves out layer 3.
TEST_P(LayerMaskQueryTest, MaskPicksTheLayers) {
    Order(Box("OnThree", {0, 0}), 5).SetLayer(3);
    Order(Box("OnFour", {0, 0}), 1).SetLayer(4);
    EXPECT_EQ(TopAt({0, 0}, GetParam().mask), GetParam().expected);
}

// Neither object is on layer 0, so "Default" finds nothing. That row also shows that a LayerMask
// converts to the plain int the queries take.
INSTANTIATE_TEST_SUITE_P(Cases, LayerMaskQueryTest,
                         ::testing::Values(MaskCase{"Everything", ~0, "OnThree"},
                                           MaskCase{"OnlyFour", 1 << 4, "OnFour"},
                                           MaskCase{"Both", (1 << 3) | (1 << 4), "OnThree"},
                                           MaskCase{"Default", LayerMask{1 << 0}, "none"},
                                           MaskCase{"Nothing", 0, "none"}),
                         [](const auto& info) { return info.param.name; });

// The list uses the same ranking as the single query, best first: the two with order 5, the later
// one ahead, then "Low". "Away" has the highest order but covers x 8..10, and "OtherLayer" is
// masked out.
TEST_F(PointQueryTest, OverlapPointAllListsTopMostFirst) {
    Order(Box("Low", {0, 0}), 1);
    Order(Box("High", {0, 0}), 5);
    Order(Box("HighLater", {0, 0}), 5);
    Order(Box("Away", {9, 0}), 50);
    Order(Box("OtherLayer", {0, 0}), 9).SetLayer(2);

    std::vector<std::string> names;
    for (const RaycastHit2D& hit : Physics2D::OverlapPointAll({0, 0}, ~(1 << 2)))
        names.push_back(NameOf(hit));
    EXPECT_EQ(names, (std::vector<std::string>{"HighLater", "High", "Low"}));
    // A point that nothing covers gives an empty list.
    EXPECT_TRUE(Physics2D::OverlapPointAll({20, 20}).empty());
}

// Rays with a direction: "Near" spans x 2..4, "Far" (drawn on top, layer 2) spans 7..9.
struct RayCase {
    std::string name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    int mask;
    std::string expected;
    float expectedDistance;
    Vec2 expectedPoint;
};

class DirectedRayTest : public PointQueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(DirectedRayTest, NearestAlongTheRay) {
    const RayCase& c = GetParam();
    Box("Near", {3, 0});
    // Order 50 would win a point query, so a row that answers "Near" shows that distance counts
    // before drawing order.
    Order(Box("Far", {8, 0}), 50).SetLayer(2);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expected);
    // A miss has no distance or point to compare.
    if (!hit) return;
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-5);
    EXPECT_NEAR(hit.point.x, c.expectedPoint.x, 1e-5);
    EXPECT_NEAR(hit.point.y, c.expectedPoint.y, 1e-5);
}

// The direction is normalised, so (10, 0) still gives a distance of 2 in world units. On the
// diagonal from (0, -2) the ray meets the left side at (2, 0) after 2 * sqrt(2), about 2.83. A
// start inside gives distance 0 and the start itself as the point, and a negative distance reaches
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectedRayTest,
    ::testing::Values(
        RayCase{"NearerBeatsDrawnOnTop", {0, 0}, {1, 0}, INFINITY, ~0, "Near", 2, {2, 0}},
        RayCase{"LengthOfDirectionIgnored", {0, 0.5f}, {10, 0}, INFINITY, ~0, "Near", 2, {2, 0.5f}},
        RayCase{"ShortOfEverything", {0, 0}, {1, 0}, 1.5f, ~0, "none", 0, {}},
        RayCase{"BackwardsFromBetween", {5, 0}, {-1, 0}, INFINITY, ~0, "Near", 1, {4, 0}},
        RayCase{"ForwardsFromBetween", {5, 0}, {1, 0}, INFINITY, ~0, "Far", 2, {7, 0}},
        RayCase{"StartsInside", {3, 0}, {0, 1}, INFINITY, ~0, "Near", 0, {3, 0}},
        RayCase{"MaskSkipsTheNearOne", {0, 0}, {1, 0}, INFINITY, 1 << 2, "Far", 7, {7, 0}},
        RayCase{"NegativeDistance", {0, 0}, {1, 0}, -1, ~0, "none", 0, {}},
        RayCase{"Diagonal", {0, -2}, {1, 1}, INFINITY, ~0, "Near", 2.8284271f, {2, 0}}),
    [](const auto& info) { return info.param.name; });

// Both boxes are met at distance 2. "Below" comes later in the hierarchy, so only the sorting
// order, 5 against 0, can make "Over" the answer.
TEST_F(PointQueryTest, EqualDistanceGoesToTheTopMost) {
    Order(Box("Over", {3, 0}), 5);
    Box("Below", {3, 0});
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "Over");
}

}  // namespace
}  // namespace ts
