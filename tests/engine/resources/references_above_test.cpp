/*
 * Builds small levels and reads back which Boss each Helper was given, or the error when it got
 * none. The script types for this are Boss, BigBoss derived from it, and Helper, whose references
 * differ in how they are marked. The fixture writes a scene to a scratch file and builds it with
 * BuildError, where an empty result means success, before a test looks up objects by path. Further
 * tests place a template, run the validator over the scratch folder, and fire an event at a method
 * of the base type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/scene_data_error.h"
#include "engine/resources/validator.h"
#include "probe.h"

// How a level's companions reach their level: a reference left out of scene data is found
// above, a required one must end up set, and scene data shared by several level types calls
// what their common base lists.
namespace ts {
namespace {

// A level, and one level type built on it.
class Boss : public Script {
  public:
    // Records which version of Shout ran, so a test can tell the base method from the override.
    std::vector<std::string> heard;
    virtual void Shout() { heard.push_back("boss"); }
    // Taking the describer's type as a parameter lets a derived type pass its own describer and
    // list the base's members as its own.
    template <class D>
    static void Describe(Describer<D>& d) {
        d.Method("Shout", &Boss::Shout);
    }
};

class BigBoss : public Boss {
  public:
    void Shout() override { heard.push_back("big boss"); }
    static void Describe(Describer<BigBoss>& d) { Boss::Describe(d); }
};

// A companion: its boss found above when left out, a required mark, an optional one.
class Helper : public Script {
  public:
    Ref<Boss> boss;
    Ref<SceneObject> mark;
    Ref<Boss> spare;
    static void Describe(Describer<Helper>& d) {
        // A mark applies to the field named just before it: boss is required and searched for,
        // mark is only required, and spare is searched for but may stay empty.
        d.Field("boss", &Helper::boss)
            .Required()
            .FoundAbove()
            .Field("mark", &Helper::mark)
            .Required()
            .Field("spare", &Helper::spare)
            .FoundAbove();
    }
};

class ReferencesAboveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbe();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.Register<Boss>("Boss");
        registry.Register<BigBoss>("BigBoss");
        registry.Register<Helper>("Helper");
        Resources::SetRoots({scratch.path(), DataRoot()});
    }
    std::string HostFile() const { return (scratch.path() / "scenes/Host.json").string(); }
    // The message of building `text` as scenes/Host.json; "" when it builds.
    std::string BuildError(const std::string& text) {
        // Replaces the previous scene file, so one test can build several in a row.
        scratch.Write("scenes/Host.json", text);
        try {
            Resources::BuildScene(engine, "Host");
        } catch (const SceneDataError& e) {
            return e.what();
        }
        return "";
    }
    // The object and its Helper must exist, which is why the tests assert the build before calling
    // this.
    Helper& HelperAt(const std::string& path) {
        return *engine.FindByPath(path)->GetComponent<Helper>();
    }
    // Finds a BigBoss as well, since a component of a derived type counts as its base.
    Boss* BossAt(const std::string& path) { return engine.FindByPath(path)->GetComponent<Boss>(); }

    // Declared first, so the folder is removed only after the engine is gone.
    ScratchDir scratch{"references-above"};
    Engine engine;
};

TEST_F(ReferencesAboveTest, ALeftOutReferenceTakesTheNearestComponentAtOrAboveItsObject) {
    // The Helpers set mark to ".", their own object, because mark is required and is not searched
    // for.
    ASSERT_EQ(BuildError(R"({"objects": [
        {"name": "Level", "scripts": [{"type": "BigBoss"}], "children": [
            {"name": "Room", "children": [
                {"name": "Item", "scripts": [{"type": "Helper", "mark": "."}]},
                {"name": "Inner", "scripts": [{"type": "Boss"}], "children": [
                    {"name": "Item", "scripts": [{"type": "Helper", "mark": "."}]}]},
                {"name": "Named", "scripts": [{"type": "Helper", "mark": ".",
                                               "boss": "Inner", "spare": null}]}]},
            {"name": "Self", "scripts": [{"type": "Boss"}, {"type": "Helper", "mark": "."}]}]}
    ]})"),
              "");
    // Neither Item nor Room has a Boss, so the search climbs to Level, where the BigBoss fits a
    // Ref<Boss>.
    EXPECT_EQ(HelperAt("/Level/Room/Item").boss.get(), BossAt("/Level"));
    EXPECT_EQ(HelperAt("/Level/Room/Item").spare.get(), BossAt("/Level"));
    // The search ends at Inner, one step up, and does not go on to Level.
    EXPECT_EQ(HelperAt("/Level/Room/Inner/Item").boss.get(), BossAt("/Level/Room/Inner"));
    // The object itself is looked at first, so Self's own Boss wins over the one on Level.
    EXPECT_EQ(HelperAt("/Level/Self").boss.get(), BossAt("/Level/Self"));
    EXPECT_EQ(HelperAt("/Level/Room/Named").boss.get(), BossAt("/Level/Room/Inner"))
        << "written, it is read as written";
    EXPECT_FALSE(HelperAt("/Level/Room/Named").spare) << "written null, it stays empty";
}

TEST_F(ReferencesAboveTest, ARequiredReferenceThatStaysEmptyFailsTheLoadNamingItsPlace) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // after "<file>: "
    };
    // A null written in the file counts as an answer and starts no search: the second case fails
    // although a Boss sits on the same object. In the last case the BigBoss counts as a Boss too,
    // which makes two on A and leaves no way to choose.
    const Case cases[] = {
        {"left out with nothing above",
         R"({"objects": [{"name": "A", "children": [
             {"name": "B", "scripts": [{"type": "Helper", "mark": "."}]}]}]})",
         "/A/B: Helper.boss: missing, and neither this object nor one above it has a Boss"},
        {"written null", R"({"objects": [{"name": "A", "scripts": [{"type": "Boss"},
             {"type": "Helper", "mark": ".", "boss": null}]}]})",
         "/A: Helper.boss: required, got null"},
        {"required and not found above, left out",
         R"({"objects": [{"name": "A", "scripts": [{"type": "Boss"}, {"type": "Helper"}]}]})",
         "/A: Helper.mark: missing: the reference is required"},
        {"several on the nearest object",
         R"({"objects": [{"name": "A", "scripts": [{"type": "Boss"}, {"type": "BigBoss"}],
             "children": [{"name": "B", "scripts": [{"type": "Helper", "mark": "."}]}]}]})",
         "/A/B: Helper.boss: left out, and \"A\" above has 2 Boss components: name the one "
         "meant"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure, as the messages alone do not say which input
        // was built.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildError(c.text), HostFile() + ": " + c.message);
        EXPECT_EQ(engine.FindByPath("/A"), nullptr) << "a failed load leaves nothing";
    }
}

// A template placed under a scene object looks no further than its own root, as its paths
// do, and an included one checked alone leaves to its includers what only they hold.
TEST_F(ReferencesAboveTest, TheSearchStaysInsideTheFileBeingBuilt) {
    scratch.Write("resources/Levels/Loose.json",
                  R"({"name": "Loose", "scripts": [{"type": "Helper", "mark": "."}]})");
    SceneObject& holder = engine.CreateObject("Holder");
    // This Boss sits directly above the place of the template, so a search that left the template
    // would find it.
    holder.AddComponent<Boss>();
    try {
        Instantiate(*Resources::LoadTemplate("Levels/Loose"), &holder.transform());
        // Reached only when nothing was thrown, that is, when the search went past the template's
        // root.
        ADD_FAILURE() << "the boss outside the template was found";
    } catch (const SceneDataError& e) {
        // Looks for a part of the message, as the scratch folder's path, which differs from run to
        // run, belongs to the file name.
        EXPECT_NE(std::string(e.what()).find("Levels/Loose.json: /Loose: Helper.boss: missing"),
                  std::string::npos)
            << e.what();
    }

    scratch.Write("resources/UI/Tool.json",
                  R"({"name": "Tool", "scripts": [{"type": "Helper", "mark": "."}]})");
    // ValidateAssets goes over the whole root and the next check wants no messages, so the
    // template that cannot be built by itself has to go first.
    std::filesystem::remove(scratch.path() / "resources/Levels/Loose.json");
    scratch.Write("scenes/Host.json", R"({"objects": [{"name": "Level",
        "scripts": [{"type": "Boss"}], "children": [{"include": "UI/Tool"}]}]})");
    // Tool has no Boss of its own, yet no message is wanted: the scene that includes it has one on
    // Level.
    EXPECT_EQ(ValidateAssets({scratch.path()}), std::vector<std::string>{});
    // Now the scene has no Boss either. The single message names the including scene and the path
    // there, /Level/Tool, and not the template's file.
    scratch.Write("scenes/Host.json", R"({"objects": [{"name": "Level",
        "children": [{"include": "UI/Tool"}]}]})");
    EXPECT_EQ(ValidateAssets({scratch.path()}),
              std::vector<std::string>{HostFile() + ": /Level/Tool: Helper.boss: missing, and "
                                                    "neither this object nor one above it has "
                                                    "a Boss"});
}

TEST_F(ReferencesAboveTest, ACallOfABaseTypeReachesTheComponentDerivedFromIt) {
    ASSERT_EQ(BuildError(R"({"objects": [
        {"name": "Level", "scripts": [{"type": "BigBoss"}]},
        {"name": "Button", "scripts": [{"type": "Probe",
            "onDone": [{"target": "/Level", "call": "Boss.Shout"}]}]}
    ]})"),
              "");
    // Shout is virtual, so the call written as Boss.Shout runs the override. The list holds "big
    // boss" alone, which shows that the base version did not run as well.
    ProbeOn(engine, "/Button").onDone.Invoke();
    EXPECT_EQ(BossAt("/Level")->heard, std::vector<std::string>{"big boss"});

    // The other way round fails during the build, before an event is fired. The [0] in the message
    // is the call's place in the onDone list.
    EXPECT_EQ(BuildError(R"({"objects": [
        {"name": "Level", "scripts": [{"type": "Boss"}]},
        {"name": "Button", "scripts": [{"type": "Probe",
            "onDone": [{"target": "/Level", "call": "BigBoss.Shout"}]}]}
    ]})"),
              HostFile() + ": /Button: Probe.onDone: [0]: \"/Level\" has no BigBoss")
        << "a base is not one of its derived types";
}

}  // namespace
}  // namespace ts
