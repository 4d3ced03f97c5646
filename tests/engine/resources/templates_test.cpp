/*
 * Checks that JSON templates load through Resources and turn into live scene objects. The fixture
 * searches two asset roots, a scratch directory ahead of the shared fixture data, and gives each
 * test an engine with a Holder object to place copies under. Tests that build copies look at their
 * Probe components to see which objects the references reached. Faulty files go through ErrorOf,
 * which turns the thrown SceneDataError into text that can be compared whole.
 */
#include <gtest/gtest.h>

#include "engine/resources/scene_data_error.h"
#include "probe.h"

namespace ts {
namespace {

class TemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbe();
        // The order counts: a file written to the scratch directory hides the fixture of the same
        // path, and the "not found" message names the roots in this order.
        Resources::SetRoots({scratch.path(), DataRoot()});
        holder = &engine.CreateObject("Holder");
    }
    // Covers both loading and instantiating, since a fault may surface in either step. An empty
    // result means both succeeded; an exception of another type is not caught and fails the test.
    std::string ErrorOf(const std::string& path) {
        try {
            Instantiate(*Resources::LoadTemplate(path), &holder->transform());
        } catch (const SceneDataError& e) {
            return e.what();
        }
        return "";
    }
    ScratchDir scratch{"templates"};
    Engine engine;
    SceneObject* holder = nullptr;
};

TEST_F(TemplatesTest, EachCopyIsIndependentAndRefersToItself) {
    TemplatePtr level = Resources::LoadTemplate("Levels/Level_1");
    // Pointer equality: asking for the same path again must return the shared template, not a
    // second one.
    EXPECT_EQ(Resources::LoadTemplate("Levels/Level_1"), level);
    // A scene object of the same name must not capture the copies' "/Level_1".
    engine.CreateObject("Level_1");

    SceneObject& first = Instantiate(*level, &holder->transform());
    SceneObject& second = Instantiate(*level, &holder->transform());
    ASSERT_NE(&first, &second);
    EXPECT_EQ(first.Path(), "/Holder/Level_1");
    EXPECT_TRUE(first.activeInHierarchy());
    // Both copies have the path "/Holder/Level_1", so only comparing addresses can tell whether a
    // reference stayed in its own copy.
    for (SceneObject* copy : {&first, &second}) {
        Probe& root = *copy->GetComponent<Probe>();
        Probe& socks = *copy->transform().Find("Socks")->object().GetComponent<Probe>();
        EXPECT_EQ(root.target.get(), &copy->transform().Find("Rope/Piece2")->object());
        EXPECT_EQ(root.peer.get(), &socks);
        EXPECT_EQ(socks.target.get(), copy);
        EXPECT_TRUE(socks.created());
        EXPECT_EQ(socks.targetAtCreation, "/Holder/Level_1");
    }
    engine.Destroy(first);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_TRUE(second.GetComponent<Probe>()->target);
}

// References of a copy stop at the copy's own root: they never reach the scene it is
// placed in, where a second copy, or any object, could answer for a name.
TEST_F(TemplatesTest, ReferencesStayInsideTheirOwnCopy) {
    Resources::SetRoots({DataRoot().parent_path() / "template_reach"});
    // A decoy: Stray refers to "Table", which does exist beside the copy but outside it, so the
    // lookup has to fail all the same.
    engine.CreateObject("Table", &holder->transform());
    TemplatePtr card = Resources::LoadTemplate("Cards/Card");
    SceneObject& first = Instantiate(*card, &holder->transform());
    SceneObject& second = Instantiate(*card, &holder->transform());
    for (SceneObject* copy : {&first, &second}) {
        SceneObject& face = copy->transform().Find("Face")->object();
        EXPECT_EQ(face.GetComponent<Probe>()->target.get(), copy);
        EXPECT_EQ(face.GetComponent<Probe>()->self.get(), &face);
    }
    std::string file =
        (DataRoot().parent_path() / "template_reach/resources/Cards/Stray.json").string();
    EXPECT_EQ(ErrorOf("Cards/Stray"), file + ": /Stray/Face: Probe.target: no object at \"Table\"");
    EXPECT_EQ(holder->transform().Find("Stray"), nullptr);
}

TEST_F(TemplatesTest, ACopyUnderAnInactiveParentWaitsForIt) {
    holder->SetActive(false);
    SceneObject& copy =
        Instantiate(*Resources::LoadTemplate("Levels/Level_1"), &holder->transform());
    // The copy is fully built here, but its creation hook has not run. Activating Holder runs it
    // at once, without a frame in between.
    EXPECT_FALSE(copy.GetComponent<Probe>()->created());
    holder->SetActive(true);
    EXPECT_TRUE(copy.GetComponent<Probe>()->created());
}

TEST_F(TemplatesTest, FaultsUseThePathInsideTheFileAndLeaveNoCopy) {
    // Level_2 has only the child Rope, so "/Level_2/Knot" finds nothing. The message starts at
    // /Level_2 rather than /Holder/Level_2, because paths count from the file's own root.
    scratch.Write("resources/Bad/Dangling.json", R"({"name": "Level_2", "children": [
        {"name": "Rope", "scripts": [{"type": "Probe", "target": "/Level_2/Knot"}]}]})");
    scratch.Write("resources/Bad/Kept.json", R"({"name": "Level_2", "keep": true})");
    scratch.Write("resources/Bad/List.json", R"([{"name": "Level_2"}])");
    std::string dir = (scratch.path() / "resources/Bad").string();
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"Bad/Dangling",
         dir + "/Dangling.json: /Level_2/Rope: Probe.target: no object at \"/Level_2/Knot\""},
        {"Bad/Kept",
         dir + "/Kept.json: /Level_2: keep: only roots of a scene are kept across loads"},
        {"Bad/List", dir + "/List.json: /: expected an object, got a list"},
        {"Bad/Missing", "resources/Bad/Missing.json: not found in any asset root (" +
                            scratch.path().string() + ", " + DataRoot().string() + ")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.path), c.message);
        // A failed build must not leave a half-made Level_2 under Holder.
        EXPECT_EQ(holder->transform().Find("Level_2"), nullptr) << c.path;
    }
}

TEST_F(TemplatesTest, TextResourcesAreReadAsWritten) {
    EXPECT_TRUE(Resources::Exists("Texts/Greeting"));
    EXPECT_FALSE(Resources::Exists("Texts/Farewell"));
    // The inner spaces and the final newline must survive, which parsing and writing the JSON anew
    // would not ensure.
    EXPECT_EQ(Resources::LoadText("Texts/Greeting"),
              "{ \"hello\": \"Hello\", \"bye\": \"Goodbye\" }\n");
    // An earlier root wins.
    scratch.Write("resources/Texts/Greeting.json", "{}");
    // This path was already read from the later root, so the new answer also shows that the
    // earlier text is not reused.
    EXPECT_EQ(Resources::LoadText("Texts/Greeting"), "{}");
    EXPECT_THROW(Resources::LoadText("Texts/Farewell"), SceneDataError);
}

}  // namespace
}  // namespace ts
