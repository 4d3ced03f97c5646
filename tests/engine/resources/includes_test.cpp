/*
 * Writes templates and a host scene into a scratch directory, builds them, and checks how an
 * include is spliced in: which keys win, where references resolve, what survives a scene change,
 * and how faults are worded. SetUp registers Probe and points the shared Resources roots at the
 * scratch directory before anything is built. Build rewrites scenes/Host.json and builds it into
 * the fixture's engine, and BuildError does the same but returns the message. Tests then find
 * objects by path and read the Probe on them. The last test runs the validator over the same
 * directory instead of building.
 */
#include <gtest/gtest.h>

#include "engine/resources/scene_data_error.h"
#include "engine/resources/validator.h"
#include "probe.h"

namespace ts {
namespace {

// A settings-like panel that reaches out to the including scene's "Music" root, and holds
// a nested include of its own.
constexpr const char* kPanel = R"({
    "name": "Panel", "position": [1, 2],
    "scripts": [{"type": "Probe", "label": "panel", "target": "Music", "peer": "Card"}],
    "children": [
        {"name": "Card", "scripts": [{"type": "Probe", "label": "card", "target": "/Music"}]},
        {"include": "UI/CloseButton"}
    ]
})";
// Card and Panel are not in this template: the names resolve in whatever includes it, so it cannot
// stand alone.
constexpr const char* kCloseButton = R"({
    "name": "CloseButton",
    "scripts": [{"type": "Probe", "label": "close", "target": "Card",
                 "onDone": [{"target": "Panel", "call": "SetActive", "arg": false}]}]
})";

class IncludesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbe();
        scratch.Write("resources/UI/Panel.json", kPanel);
        scratch.Write("resources/UI/CloseButton.json", kCloseButton);
        // The scratch directory is listed ahead of the data root. The roots are shared state, so
        // they are set anew for each test.
        Resources::SetRoots({scratch.path(), DataRoot()});
    }
    std::vector<SceneObject*> Build(const std::string& text) {
        scratch.Write("scenes/Host.json", text);
        return Resources::BuildScene(engine, "Host");
    }
    // The message of building `text` as scenes/Host.json; "" when it builds.
    std::string BuildError(const std::string& text) {
        try {
            Build(text);
        } catch (const SceneDataError& e) {
            return e.what();
        }
        return "";
    }
    std::string HostFile() const { return (scratch.path() / "scenes/Host.json").string(); }

    // Declared before the engine, so the directory object is destroyed after it.
    ScratchDir scratch{"includes"};
    Engine engine;
};

TEST_F(IncludesTest, AnIncludedObjectIsBuiltAsIfWrittenInTheIncludingFile) {
    Build(R"({"objects": [
        {"name": "Music", "scripts": [{"type": "Probe", "label": "music"}]},
        {"name": "HUD", "children": [
            {"include": "UI/Panel", "name": "Settings", "active": false},
            {"include": "UI/Panel"}
        ]},
        {"name": "Opener", "scripts": [{"type": "Probe", "target": "HUD/Settings/CloseButton",
                                        "peer": "/HUD/Panel/Card"}]}
    ]})");
    SceneObject* music = engine.FindByPath("/Music");
    SceneObject* settings = engine.FindByPath("/HUD/Settings");
    ASSERT_NE(settings, nullptr);
    // name and active come from the including entry, position from the template.
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(settings->transform().localPosition(), (Vec3{1, 2, 0}));

    // Each copy's references resolve inside that copy, then from the including file's roots.
    for (const char* at : {"/HUD/Settings", "/HUD/Panel"}) {
        std::string path = at;
        // Panel has no Music inside, so the search moves on to the host's roots.
        EXPECT_EQ(ProbeOn(engine, path).target.get(), music) << path;
        EXPECT_EQ(ProbeOn(engine, path).peer.get(), &ProbeOn(engine, path + "/Card")) << path;
        EXPECT_EQ(ProbeOn(engine, path + "/Card").target.get(), music) << path;
        Probe& close = ProbeOn(engine, path + "/CloseButton");
        EXPECT_EQ(close.target.get(), engine.FindByPath(path + "/Card")) << path;
    }
    // Only the active copy's script has been created; Settings was included with active set to
    // false.
    EXPECT_TRUE(ProbeOn(engine, "/HUD/Panel").created());
    EXPECT_FALSE(ProbeOn(engine, "/HUD/Settings").created());

    // The including file reaches into a copy, and even into its nested include, by the names the
    // objects have there.
    Probe& opener = ProbeOn(engine, "/Opener");
    EXPECT_EQ(opener.target.get(), engine.FindByPath("/HUD/Settings/CloseButton"));
    EXPECT_EQ(opener.peer.get(), &ProbeOn(engine, "/HUD/Panel/Card"));

    // The nested include's button closes its own panel, not the other copy.
    ProbeOn(engine, "/HUD/Panel/CloseButton").onDone.Invoke();
    EXPECT_FALSE(engine.FindByPath("/HUD/Panel")->activeSelf());
}

TEST_F(IncludesTest, KeysNextToTheIncludeReplaceTheTemplatesOwn) {
    Build(R"({"objects": [
        {"name": "Music"},
        {"include": "UI/Panel", "position": [5, 6], "children": [{"name": "Only"}],
         "scripts": [{"type": "Probe", "label": "mine"}]}
    ]})");
    SceneObject* panel = engine.FindByPath("/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().localPosition(), (Vec3{5, 6, 0}));
    // A key replaces the template's value as a whole: two children give way to the one called
    // Only, not to a list of three.
    ASSERT_EQ(panel->transform().childCount(), 1);
    EXPECT_NE(engine.FindByPath("/Panel/Only"), nullptr);
    EXPECT_EQ(ProbeOn(engine, "/Panel").label, "mine");
    // The template's script is gone together with its target, and the new one names none.
    EXPECT_FALSE(ProbeOn(engine, "/Panel").target);
}

TEST_F(IncludesTest, ATemplateMadeByCodeMayIncludeOthers) {
    scratch.Write("resources/UI/Badge.json", R"({"name": "Badge", "children": [
        {"include": "UI/CloseButton"}], "scripts": [{"type": "Probe", "target": "Music"}]})");
    // Badge goes in under the name Panel and beside a Card, which are the two names the nested
    // CloseButton looks for.
    scratch.Write("resources/Levels/Level_9.json", R"({"name": "Level_9", "children": [
        {"name": "Music"}, {"name": "Card"}, {"include": "UI/Badge", "name": "Panel"}]})");
    // No scene file takes part here: Level_9 is the outermost template, and its own children
    // supply Music and Card.
    SceneObject& level = Instantiate(*Resources::LoadTemplate("Levels/Level_9"));
    EXPECT_EQ(ProbeOn(engine, "/Level_9/Panel").target.get(),
              &level.transform().Find("Music")->object());
    Probe& close = ProbeOn(engine, "/Level_9/Panel/CloseButton");
    EXPECT_EQ(close.target.get(), &level.transform().Find("Card")->object());
    EXPECT_TRUE(close.created());
}

TEST_F(IncludesTest, AnIncludedRootThatAsksToBeKeptIsKeptAndNotBuiltAgain) {
    scratch.Write("resources/Services/Music.json",
                  R"({"name": "Music", "keep": true, "scripts": [{"type": "Probe"}]})");
    // Must come before LoadScene, which gets at Host.json through it.
    Resources::InstallSceneBuilder(engine);
    const char* host = R"({"objects": [
        {"include": "Services/Music"},
        {"name": "Stage", "scripts": [{"type": "Probe", "target": "Music"}]}
    ]})";
    scratch.Write("scenes/Host.json", host);
    engine.LoadScene("Host");
    engine.Step(1.0 / 60);
    // Held across the second load, which must leave this object alive, add no second Music, and
    // bind the new Stage to it.
    Ref<SceneObject> music = engine.FindByPath("/Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->scene(), &engine.keptScene());

    engine.LoadScene("Host");
    engine.Step(1.0 / 60);
    EXPECT_TRUE(music);
    EXPECT_EQ(engine.FindAllByName("Music", true).size(), 1u);
    EXPECT_EQ(ProbeOn(engine, "/Stage").target.get(), music.get());
}

TEST_F(IncludesTest, FaultsNameTheIncludingFileAndTheObjectPath) {
    // Holds a list where an include needs an object.
    scratch.Write("resources/UI/List.json", R"([{"name": "Panel"}])");
    // Loop and Back include each other, so the cycle shows only once Back is opened.
    scratch.Write("resources/UI/Loop.json", R"({"name": "Loop", "children": [
        {"include": "UI/Back"}]})");
    scratch.Write("resources/UI/Back.json", R"({"name": "Back", "children": [
        {"include": "UI/Loop"}]})");
    scratch.Write("resources/UI/Broken.json", R"({"name": "Broken", "children": [
        {"name": "Knob", "scripts": [{"type": "Probe", "speed": 1}]}]})");
    scratch.Write("resources/UI/Dangling.json", R"({"name": "Dangling",
        "scripts": [{"type": "Probe", "target": "Nowhere"}]})");
    // An object appears in the path under its own name, or under the name next to the include;
    // when neither is known yet it appears as its index, such as [0]. A fault deep in a template
    // is still reported under the host file.
    struct Case {
        std::string text;
        std::string message;  // after "<including file>: "
    } cases[] = {
        {R"({"objects": [{"name": "HUD", "children": [{"include": "UI/Gone"}]}]})",
         "/HUD/[0]: include: unknown template \"UI/Gone\""},
        {R"({"objects": [{"name": "HUD", "children": [{"include": "UI/Gone", "name": "X"}]}]})",
         "/HUD/X: include: unknown template \"UI/Gone\""},
        {R"({"objects": [{"include": 3}]})", "/[0]: include: expected string, got an integer"},
        {R"({"objects": [{"include": "UI/List"}]})",
         "/[0]: include: template \"UI/List\" is not an object, it holds a list"},
        {R"({"objects": [{"name": "HUD", "children": [{"include": "UI/Loop"}]}]})",
         "/HUD/Loop/Back/[0]: include: includes itself: UI/Loop -> UI/Back -> UI/Loop"},
        {R"({"objects": [{"include": "UI/Broken"}]})",
         "/Broken/Knob: scripts[0]: Probe has no field \"speed\""},
        {R"({"objects": [{"name": "HUD", "children": [{"include": "UI/Dangling"}]}]})",
         "/HUD/Dangling: Probe.target: no object at \"Nowhere\""},
        {R"({"objects": [{"include": "UI/Panel"}]})",
         "/Panel: Probe.target: no object at \"Music\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildError(c.text), HostFile() + ": " + c.message) << c.text;
        // A failed build must leave no HUD behind, as the cases share one engine.
        EXPECT_EQ(engine.FindByPath("/HUD"), nullptr) << c.text;
    }
}

// What every level's root carries, kept once: the first script is the level's own (each
// level names its type and adds its fields), the second comes along as it is.
constexpr const char* kKit = R"({
    "name": "Kit",
    "scripts": [
        {"type": "Probe", "label": "kit", "count": 2, "self": "."},
        {"type": "Probe", "label": "timer", "onDone": [{"target": ".", "call": "Probe.Say",
                                                        "arg": "gave up"}]}
    ]
})";

TEST_F(IncludesTest, AnIncludedScriptListIsWrittenInPlaceWithTheFirstScriptCompleted) {
    scratch.Write("resources/Levels/Kit.json", kKit);
    Build(R"({"objects": [
        {"name": "Level", "scripts": [
            {"include": "Levels/Kit", "label": "mine", "target": "Room"},
            {"type": "Probe", "label": "own"}],
         "children": [{"name": "Room"}]}
    ]})");
    SceneObject* level = engine.FindByPath("/Level");
    ASSERT_NE(level, nullptr);
    std::vector<Probe*> probes = level->GetComponents<Probe>();
    // The kit's two scripts take the place of the include entry, followed by the host's own: 2 + 1
    // = 3, in written order.
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0]->label, "mine");
    EXPECT_EQ(probes[0]->count, 2) << "the kit's own fields stay";
    EXPECT_EQ(probes[0]->target.get(), engine.FindByPath("/Level/Room"));
    EXPECT_EQ(probes[0]->self.get(), level) << "\".\" is the object the scripts are put on";
    EXPECT_EQ(probes[1]->label, "timer");
    EXPECT_EQ(probes[2]->label, "own");
    // The timer's call goes to Probe.Say on its own object and lands on the first Probe there, not
    // on the timer itself.
    probes[1]->onDone.Invoke();
    EXPECT_EQ(probes[0]->said, std::vector<std::string>{"gave up"});
}

TEST_F(IncludesTest, FaultsOfAnIncludedScriptListNameTheIncludingFile) {
    scratch.Write("resources/Levels/Kit.json", kKit);
    scratch.Write("resources/Levels/Empty.json", R"({"name": "Empty"})");
    scratch.Write("resources/Levels/Circle.json",
                  R"({"name": "Circle", "scripts": [{"include": "Levels/Circle"}]})");
    // The position in the host's list comes first, then in brackets the template and the position
    // inside it, so scripts[1] (Levels/Kit scripts[0]) is the host's second entry and the kit's
    // first. Keys added next to the include are reported in this way too, since they complete that
    // first script.
    struct Case {
        std::string scripts;
        std::string message;  // after "<including file>: /Level: "
    } cases[] = {
        {R"([{"include": "Levels/Gone"}])", "scripts[0].include: unknown template \"Levels/Gone\""},
        {R"([{"include": "Levels/Empty"}])",
         "scripts[0].include: template \"Levels/Empty\" has no list of scripts to include"},
        {R"([{"type": "Probe"}, {"include": "Levels/Kit", "speed": 1}])",
         "scripts[1] (Levels/Kit scripts[0]): Probe has no field \"speed\""},
        {R"([{"include": "Levels/Kit", "type": "Nope"}])",
         "scripts[0] (Levels/Kit scripts[0]): unknown script type \"Nope\""},
        {R"([{"include": "Levels/Circle"}])",
         "scripts[0] (Levels/Circle scripts[0]).include: includes itself: Levels/Circle -> "
         "Levels/Circle"},
    };
    for (const auto& c : cases) {
        // The text stops after the scripts key; the case's list and the closing brackets complete
        // it.
        EXPECT_EQ(BuildError(R"({"objects": [{"name": "Level", "scripts": )" + c.scripts + "}]}"),
                  HostFile() + ": /Level: " + c.message)
            << c.scripts;
        EXPECT_EQ(engine.FindByPath("/Level"), nullptr) << c.scripts;
    }
}

TEST_F(IncludesTest, TheValidatorChecksIncludingFilesAndTheTemplates) {
    // UI/Panel reaches out of itself: alone it is checked for all but those references,
    // which each including file must resolve.
    scratch.Write("scenes/Good.json", R"({"objects": [{"name": "Music"},
        {"include": "UI/Panel"}]})");
    std::string root = scratch.path().string();
    // The empty result also covers UI/CloseButton, whose Card and Panel are missing when it is
    // read alone.
    EXPECT_EQ(ValidateAssets({scratch.path()}), std::vector<std::string>{});

    // A template nothing includes must resolve everything itself.
    scratch.Write("scenes/NoMusic.json", R"({"objects": [{"include": "UI/Panel"}]})");
    scratch.Write("resources/Levels/Level_3.json",
                  R"({"name": "Level_3", "scripts": [{"type": "Probe", "target": "Music"}]})");
    // The messages are compared in order, scenes before resources. NoMusic's fault is laid on the
    // including file and not on UI/Panel, while Level_3 is its own root and answers for itself.
    // Card lacks Music there too, but only Panel's fault is listed.
    EXPECT_EQ(ValidateAssets({scratch.path()}),
              (std::vector<std::string>{
                  root + "/scenes/NoMusic.json: /Panel: Probe.target: no object at \"Music\"",
                  root + "/resources/Levels/Level_3.json: /Level_3: Probe.target: no object at "
                         "\"Music\"",
              }));

    // A fault inside a nested template shows in every file that includes it.
    std::filesystem::remove(scratch.path() / "scenes/NoMusic.json");
    std::filesystem::remove(scratch.path() / "resources/Levels/Level_3.json");
    // count takes an int, so this string is a fault wherever the template is used, and with the
    // two files above removed it is the only one.
    scratch.Write("resources/UI/CloseButton.json",
                  R"({"name": "CloseButton", "scripts": [{"type": "Probe", "count": "x"}]})");
    std::string fault = ": Probe.count: expected int, got a string";
    // Three files report the one fault: the scene through the panel, the template itself, and the
    // panel that includes it. The object path starts from the root of the file named.
    EXPECT_EQ(ValidateAssets({scratch.path()}),
              (std::vector<std::string>{
                  root + "/scenes/Good.json: /Panel/CloseButton" + fault,
                  root + "/resources/UI/CloseButton.json: /CloseButton" + fault,
                  root + "/resources/UI/Panel.json: /Panel/CloseButton" + fault,
              }));
}

}  // namespace
}  // namespace ts
