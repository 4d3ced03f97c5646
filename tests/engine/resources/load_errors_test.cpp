/*
 * Loads broken scene files and compares the whole error text, then checks that nothing of the
 * failed scene stays in the engine. The fixture writes the text to scenes/Bad.json in a scratch
 * folder, builds it through Resources::BuildScene and hands back the SceneDataError message. One
 * object made beforehand is the baseline, so a failed load must leave a live count of one. Later
 * tests cover the nesting limits, a working layout for several tween players, and a good load
 * after a failed one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/resources/scene_data_error.h"
#include "probe.h"

namespace ts {
namespace {

// The search resumes after the inserted text, so a replacement that itself holds `from` is not
// replaced again. `from` must not be empty: it would match at every position and the loop would
// not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The fixture's own Bystander is included, so a load that left nothing behind gives 1.
int LiveObjects(const Engine& engine) {
    int count = 0;
    engine.ForEachObject([&](SceneObject&) { ++count; }, true);
    return count;
}

class LoadErrorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbe();
        // The order of the roots matters to the case of the absent file, whose message lists them
        // as scratch folder first, then data root.
        Resources::SetRoots({scratch.path(), DataRoot()});
        // Serves as the baseline of the live count, and as a real object that references in a
        // scene file must still not find.
        engine.CreateObject("Bystander");
    }
    // The message of loading `text` as scenes/Bad.json; "" when it loads.
    std::string LoadError(const std::optional<std::string>& text) {
        // Drops the previous case's file; without this the case that has no text would load the
        // one left before it.
        std::filesystem::remove(scratch.path() / "scenes/Bad.json");
        if (text) scratch.Write("scenes/Bad.json", *text);
        // Only SceneDataError becomes a message. Another kind of exception passes through and
        // fails the test.
        try {
            Resources::BuildScene(engine, "Bad");
        } catch (const SceneDataError& e) {
            return e.what();
        }
        return "";
    }
    // Declared before the engine, so it is destroyed after it and the folder outlives the objects
    // built from its files.
    ScratchDir scratch{"load-errors"};
    Engine engine;
};

TEST_F(LoadErrorsTest, FaultsNameFileObjectAndFieldAndLeaveNothingBehind) {
    struct Case {
        std::optional<std::string> text;  // nothing: the file does not exist
        std::string message;              // {file} stands for the scene file, {roots} for the roots
    } cases[] = {
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Nope"}]}]})",
         "{file}: /A: scripts[0]: unknown script type \"Nope\""},
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "speed": 1}]}]})",
         "{file}: /A: scripts[0]: Probe has no field \"speed\""},
        {R"({"objects": [{"name": "A", "scripts": [{"count": 1}]}]})",
         "{file}: /A: scripts[0]: needs \"type\""},
        {R"({"objects": [{"name": "A", "sprite": {"colour": "#FFFFFF"}}]})",
         "{file}: /A: sprite: SpriteRenderer has no field \"colour\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "wobble": 1}]}]})",
         "{file}: /A/B: wobble: unknown key"},
        {R"({"objects": [{"name": "A"}], "settings": {}})", "{file}: settings: unknown key"},
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "count": "two"}]}]})",
         "{file}: /A: Probe.count: expected int, got a string"},
        {R"({"objects": [{"name": "A", "position": "left"}]})",
         "{file}: /A: position: expected [x, y] or [x, y, z], got a string"},
        {R"({"objects": [{"name": "A", "sprite": {"enabled": 1}}]})",
         "{file}: /A: sprite.enabled: expected bool, got an integer"},
        {R"({"objects": [{"name": "A", "children": "B"}]})",
         "{file}: /A: children: expected a list, got a string"},
        {R"({"objects": [{"name": "A"}, {"active": false}]})", "{file}: /[1]: name: missing"},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})",
         "{file}: /A: layer: unknown layer \"Sky\""},
        {R"({"objects": [{"name": "A", "collider": {"offset": [0, 1]}}]})",
         "{file}: /A: collider: needs one of \"box\", \"circle\", \"polygon\""},
        {R"({"objects": [{"name": "A", "audio": {"clip": "Door Slam"}}]})",
         "{file}: /A: audio.clip: unknown clip \"Door Slam\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "keep": true}]}]})",
         "{file}: /A/B: keep: only roots of a scene are kept across loads"},
        // References fail once the whole file is built, at the field that holds them.
        {R"({"objects": [{"name": "Level_1", "children": [{"name": "Rope", "children": [
              {"name": "Piece3", "scripts": [{"type": "Probe", "target": "Rope/Piece9"}]}]}]}]})",
         "{file}: /Level_1/Rope/Piece3: Probe.target: no object at \"Rope/Piece9\""},
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "items": ["/A", "/Gone"]}]}]})",
         "{file}: /A: Probe.items: no object at \"/Gone\""},
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "peer": "/B"}]}, {"name": "B"}]})",
         "{file}: /A: Probe.peer: object \"/B\" has no Probe"},
        // One object, several players: the reference could only guess which one is meant.
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "clip": "/Cart"}]},
              {"name": "Cart", "tweens": [
                {"id": "up", "property": "positionY", "to": 1, "duration": 1},
                {"id": "spin", "property": "rotation", "to": 90, "duration": 1}]}]})",
         "{file}: /A: Probe.clip: object \"/Cart\" has 2 TweenPlayer components and a "
         "reference reaches one: give each its own object"},
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "onDone": [
              {"target": "/A", "call": "Probe.Say", "arg": "x"},
              {"target": "/Gone", "call": "SetActive", "arg": true}]}]}]})",
         "{file}: /A: Probe.onDone: [1]: no object at \"/Gone\""},
        // Scene references stay inside the file: objects already in the engine do not count.
        {R"({"objects": [{"name": "A", "scripts": [{"type": "Probe", "target": "/Bystander"}]}]})",
         "{file}: /A: Probe.target: no object at \"/Bystander\""},
        // A kept root built before the fault goes too.
        {R"({"objects": [{"name": "K", "keep": true}, {"name": "B", "scripts": [{"type": "Nope"}]}]})",
         "{file}: /B: scripts[0]: unknown script type \"Nope\""},
        {"{\n    \"objects\": [\n        { \"name\": \"A\" },\n    ]\n}",
         "{file}:4:5: syntax error while parsing value - unexpected ']'; expected '[', '{', or a "
         "literal"},
        {std::nullopt, "scenes/Bad.json: not found in any asset root ({roots})"},
    };
    std::string file = (scratch.path() / "scenes/Bad.json").string();
    std::string roots = scratch.path().string() + ", " + DataRoot().string();
    // The counter is static and carries over from other tests, so only its change can be checked.
    int created = Probe::createdCount;
    for (const auto& c : cases) {
        // In the case of the absent file, {roots} becomes the scratch path, a comma and the data
        // path.
        std::string expected = Replace(Replace(c.message, "{file}", file), "{roots}", roots);
        EXPECT_EQ(LoadError(c.text), expected) << c.text.value_or("(no file)");
        EXPECT_EQ(LiveObjects(engine), 1) << expected;
        // Matters for the case with "keep": such a root would sit in the kept scene, where a look
        // at the active one would miss it.
        EXPECT_EQ(engine.keptScene().roots.size(), 0u) << expected;
    }
    // Several cases hold a valid Probe and fail only at a reference. None of them may reach
    // OnCreated, so creation has to wait until the whole file is built.
    EXPECT_EQ(Probe::createdCount, created);
    // One frame runs in case something of the failed builds was still pending; afterwards the
    // active scene must hold Bystander alone.
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.activeScene().roots.size(), 1u);
}

// Text that nests objects `depth` deep: /A/A/A...
std::string NestedObjects(int depth) {
    // Each level opens an object and its children list, and the second loop closes them in pairs.
    // A depth of 2 gives two objects, the inner one with an empty list.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "A", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Such files once ran the builder out of stack: they must fail like any other bad file.
TEST_F(LoadErrorsTest, NestingTooDeepIsRefusedWithThePlace) {
    std::string file = (scratch.path() / "scenes/Bad.json").string();
    std::string objectPath;
    // The fault is named at the 64th object, the last one allowed, because its children list holds
    // the object that is too deep.
    for (int i = 0; i < 64; ++i) objectPath += "/A";
    EXPECT_EQ(LoadError(NestedObjects(65)),
              file + ": " + objectPath + ": children: nested deeper than 64 objects");
    // The text before the brackets is 32 characters long and opens 3 levels. The 198th bracket
    // therefore opens level 201 and stands at column 32 + 198 = 230, where reading stops, far
    // ahead of the end of the input.
    EXPECT_EQ(LoadError(R"({"objects": [{"name": "A", "x": )" + std::string(100000, '[')),
              file + ":1:230: nested deeper than 200 levels");
    EXPECT_EQ(LiveObjects(engine), 1);
    // Exactly 64 objects still load. Their text opens 2 + 64 * 2 = 130 levels, under the limit of
    // 200, so the two limits do not get in each other's way.
    EXPECT_EQ(LoadError(NestedObjects(64)), "");
}

// The way around the rule above: a helper object carries the second player and names
// the object it moves as its target.
TEST_F(LoadErrorsTest, PlayersThatCodeReachesEachSitOnAnObjectOfTheirOwn) {
    // A failed build must end the test here, since the lines below use the objects it makes.
    ASSERT_EQ(LoadError(R"({"objects": [
        {"name": "A", "scripts": [{"type": "Probe", "clip": "/Cart/Spin"}]},
        {"name": "Cart", "tweens": [{"id": "up", "property": "positionY", "to": 1, "duration": 1}],
         "children": [{"name": "Spin", "tweens": [
            {"id": "spin", "property": "rotation", "to": 90, "duration": 1, "target": "/Cart"}]}]}]})"),
              "");
    // Spin holds a single player, so the reference has one possible meaning. With both players on
    // Cart the load fails with the "has 2 TweenPlayer components" message of the table above.
    TweenPlayer* clip = ProbeOn(engine, "/A").clip.get();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->id, "spin");
    // The player sits on Spin but acts on Cart, as its "target" says.
    EXPECT_EQ(clip->targetObject(), engine.FindByPath("/Cart"));
}

TEST_F(LoadErrorsTest, AFailedSceneLoadLeavesTheNextLoadWorking) {
    // This test goes through LoadScene and Step instead of calling BuildScene itself, so the
    // engine needs the builder installed.
    Resources::InstallSceneBuilder(engine);
    scratch.Write("scenes/Bad.json",
                  R"({"objects": [{"name": "A", "scripts": [{"type": "Nope"}]}]})");
    engine.LoadScene("Bad");
    // LoadScene only asks for the load. The scene is built during the next Step, so the error
    // comes out of there.
    EXPECT_THROW(engine.Step(1.0 / 60), SceneDataError);
    EXPECT_EQ(engine.FindByPath("/A"), nullptr);
    // Main comes from the data root, as this test writes no such scene to the scratch folder. The
    // failed request must neither be repeated nor block this one.
    engine.LoadScene("Main");
    engine.Step(1.0 / 60);
    EXPECT_NE(engine.FindByPath("/World/Socks"), nullptr);
    EXPECT_EQ(engine.FindByPath("/A"), nullptr);
}

}  // namespace
}  // namespace ts
