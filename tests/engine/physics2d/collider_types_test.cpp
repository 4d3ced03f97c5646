/*
 * Checks that the collider types can be found by name in the type registry, created from there and
 * filled from JSON fields. Loading runs from the type name to its type info, then to a component
 * adopted by a new object, and then through one field reader per JSON key. Types have to be
 * registered before the first lookup, which the fixture does ahead of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/register.h"
#include "tests/engine/physics2d/plain_data_context.h"

namespace ts {
namespace {

// Builds a collider by type name and reads scene-data fields into it, as the loader does.
class ColliderTypesTest : public ::testing::Test {
  protected:
    // Registers twice on purpose: the registry is shared by the whole process and this runs before
    // each test, so repeated registration has to leave the types usable.
    void SetUp() override {
        RegisterPhysicsTypes();
        RegisterPhysicsTypes();
    }

    // The component is adopted before its fields are read, so the readers work on one that already
    // belongs to an object. An unknown key fails the test but is skipped, and the other fields are
    // still read. A registry entry that creates another type than T ends in std::bad_cast from the
    // final cast.
    template <class T>
    T& Load(const std::string& typeName, const Json& fields) {
        const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
        EXPECT_NE(info, nullptr) << typeName;
        SceneObject& o = engine_.CreateObject(typeName);
        Component& c = o.Adopt(info->create());
        PlainDataContext ctx(o);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* field = info->FindField(it.key());
            EXPECT_NE(field, nullptr) << typeName << "." << it.key();
            if (field) field->read(info->cast(c), it.value(), ctx);
        }
        return dynamic_cast<T&>(c);
    }

  private:
    Engine engine_;
};

TEST_F(ColliderTypesTest, BoxReadsSizeOffsetAndTrigger) {
    // The JSON keys are not the member names: "box" fills size and "trigger" fills isTrigger.
    auto& box = Load<BoxCollider2D>(
        "BoxCollider2D",
        Json::parse(R"({"box": [1.2, 1.0], "offset": [0, 0.5], "trigger": true})"));
    EXPECT_EQ(box.size, (Vec2{1.2f, 1.0f}));
    EXPECT_EQ(box.offset, (Vec2{0, 0.5f}));
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.Type()->name, "BoxCollider2D");
}

TEST_F(ColliderTypesTest, CircleAndPolygonReadTheirShapes) {
    auto& circle = Load<CircleCollider2D>("CircleCollider2D", Json::parse(R"({"circle": 0.8})"));
    EXPECT_FLOAT_EQ(circle.radius, 0.8f);
    EXPECT_FALSE(circle.isTrigger);

    auto& polygon = Load<PolygonCollider2D>(
        "PolygonCollider2D",
        Json::parse(R"({"polygon": [[0, 0], [1, 0], [0, 1]], "trigger": false})"));
    EXPECT_EQ(polygon.points, (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}));
}

// The base has type info that carries the shared "trigger" field, but it does not count as a
// component type.
TEST_F(ColliderTypesTest, BaseIsNamedButNotCreatable) {
    const TypeInfo* base = TypeRegistry::Instance().Find("Collider2D");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->IsComponent());
    EXPECT_NE(base->FindField("trigger"), nullptr);
}

// Each text is valid JSON, so parsing succeeds and the error has to come from the field reader: a
// number for a pair, a list for a number, and a point with one coordinate.
TEST_F(ColliderTypesTest, WrongShapeValueIsALoadError) {
    EXPECT_THROW(Load<BoxCollider2D>("BoxCollider2D", Json::parse(R"({"box": 2})")), LoadError);
    EXPECT_THROW(Load<CircleCollider2D>("CircleCollider2D", Json::parse(R"({"circle": [1]})")),
                 LoadError);
    EXPECT_THROW(
        Load<PolygonCollider2D>("PolygonCollider2D", Json::parse(R"({"polygon": [[0, 0], [1]]})")),
        LoadError);
}

}  // namespace
}  // namespace ts
