/*
 * Loads scenes from the data root through the engine's own frame step and compares the built
 * objects with the expected values. Each test gets a fresh engine with the scene builder
 * installed, asks for a scene and steps one frame, since that is when a load happens. The checks
 * go from resolved references and component values to the timing of OnCreated, reloads, and roots
 * that live on across scenes.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "probe.h"

namespace ts {
namespace {

class SceneLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterProbe();
        Resources::SetRoots({DataRoot()});
        Resources::InstallSceneBuilder(engine);
    }
    // The scene is built once this returns: LoadScene only places the request and Step carries it
    // out.
    void Load(const std::string& scene) {
        engine.LoadScene(scene);
        engine.Step(1.0 / 60);
    }
    Engine engine;
};

TEST_F(SceneLoadingTest, ReferencesOfEveryKindResolve) {
    Load("Main");
    SceneObject* socks = engine.FindByPath("/World/Socks");
    ASSERT_NE(socks, nullptr);
    Probe& probe = ProbeOn(engine, "/World/Socks");
    EXPECT_EQ(probe.count, 2);
    EXPECT_EQ(probe.label, "socks");
    EXPECT_EQ(probe.target.get(), engine.FindByPath("/World/Rope/Piece3"));
    EXPECT_EQ(probe.self.get(), socks);
    EXPECT_EQ(probe.anchor.get(), &engine.FindByPath("/World/Rope")->transform());
    EXPECT_EQ(probe.peer.get(), &ProbeOn(engine, "/Level_1"));
    ASSERT_EQ(probe.items.size(), 3u);
    EXPECT_EQ(probe.items[0].get(), engine.FindByPath("/World/Rope/Piece1"));
    EXPECT_EQ(probe.items[1].get(), engine.FindByPath("/World/Rope/Piece2"));
    // An entry without an object keeps its place, so the list still has a size of three.
    EXPECT_EQ(probe.items[2].get(), nullptr);

    // One event makes two calls: Say on Level_1's Probe, and switching off Rope, which FindByPath
    // still finds while it is inactive.
    probe.onDone.Invoke();
    EXPECT_EQ(ProbeOn(engine, "/Level_1").said, std::vector<std::string>{"won"});
    EXPECT_FALSE(engine.FindByPath("/World/Rope")->activeSelf());
}

TEST_F(SceneLoadingTest, ObjectKeysAndComponentKeysAreApplied) {
    Load("Main");
    SceneObject& socks = *engine.FindByPath("/World/Socks");
    EXPECT_EQ(engine.FindByPath("/World")->layer(), 8);
    // Socks sits under World yet has a layer of its own, so the parent's 8 must not spread to it.
    EXPECT_EQ(socks.layer(), 9);
    EXPECT_EQ(socks.transform().localPosition(), (Vec3{-2.0f, -6.5f, 1}));
    // Compared with a tolerance, as a float angle need not come out exact.
    EXPECT_NEAR(socks.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(socks.transform().localScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(engine.FindByPath("/World/Rope/Piece3")->transform().localPosition(),
              (Vec3{1, 2, 0}));

    auto* sprite = socks.GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingOrder, 20);
    EXPECT_FALSE(sprite->enabled());
    auto* box = socks.GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vec2{1.2f, 1.0f}));
    EXPECT_TRUE(box->isTrigger);
    auto* speaker = engine.FindByPath("/Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->clip, nullptr);
    EXPECT_EQ(speaker->clip->name, "Door Creak");
    EXPECT_DOUBLE_EQ(speaker->clip->duration, 1.25);
    EXPECT_FLOAT_EQ(speaker->volume, 0.5f);
    // Components come in the loader's fixed order, scripts last.
    const auto& components = socks.components();
    // With the sprite at 1 and the box at 2, one component comes before them and one after.
    ASSERT_EQ(components.size(), 4u);
    EXPECT_EQ(components[1].get(), sprite);
    EXPECT_EQ(components[2].get(), box);
}

TEST_F(SceneLoadingTest, CreatedSeesResolvedReferencesAndInactiveObjectsWait) {
    // The counter is static and other tests raise it too, so only the difference counts.
    int before = Probe::createdCount;
    Load("Main");
    EXPECT_EQ(ProbeOn(engine, "/Level_1").targetAtCreation, "/World/Socks");
    EXPECT_EQ(ProbeOn(engine, "/World/Socks").targetAtCreation, "/World/Rope/Piece3");
    // Level_1 and Socks account for one each; the Probes on the inactive Hidden are not created
    // yet.
    EXPECT_EQ(Probe::createdCount - before, 2);

    SceneObject& hidden = *engine.FindByPath("/Hidden");
    Probe& waiting = ProbeOn(engine, "/Hidden");
    EXPECT_FALSE(hidden.activeInHierarchy());
    EXPECT_FALSE(waiting.created());
    // Activation creates the waiting script at once, without another Step, and its target is
    // already resolved by then.
    hidden.SetActive(true);
    EXPECT_TRUE(waiting.created());
    EXPECT_EQ(waiting.targetAtCreation, "/Level_1");
    auto probes = hidden.GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    // The second Probe is disabled by itself, whatever the state of its object.
    EXPECT_FALSE(probes[1]->enabled());
}

TEST_F(SceneLoadingTest, LoadTakesEffectAtTheNextFrameAndReloadBuildsAfresh) {
    engine.LoadScene("Main");
    EXPECT_EQ(engine.FindByPath("/World"), nullptr);
    engine.Step(1.0 / 60);
    // The Ref turns false once its object is destroyed, so it shows when the old scene goes.
    Ref<SceneObject> first = engine.FindByPath("/World");
    ASSERT_TRUE(first);
    EXPECT_EQ(engine.activeScene().name, "Main");

    engine.ReloadScene();
    // Still alive, because a reload also waits for the next frame.
    EXPECT_TRUE(first);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(first);
    EXPECT_NE(engine.FindByPath("/World"), nullptr);
    // The four are World, Level_1, Speaker and Hidden; an old scene left in place would raise the
    // count.
    EXPECT_EQ(engine.activeScene().roots.size(), 4u);
}

TEST_F(SceneLoadingTest, SceneNamesMayHoldSpacesAndRectMakesARectTransform) {
    Load("Level Selection");
    SceneObject* selector = engine.FindByPath("/Selector");
    ASSERT_NE(selector, nullptr);
    // The pointer form of the cast gives null for a plain Transform, which the next line reports.
    auto* rect = dynamic_cast<RectTransform*>(&selector->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition, (Vec2{10, 20}));
    EXPECT_EQ(rect->sizeDelta, (Vec2{200, 100}));
}

TEST_F(SceneLoadingTest, KeptRootsSurviveLoadsAndAreNotBuiltTwice) {
    Load("Keeper");
    Ref<SceneObject> music = engine.FindByPath("/Music");
    ASSERT_TRUE(music);
    // Kept roots belong to a scene of their own, so replacing the active scene does not remove
    // them.
    EXPECT_EQ(music->scene(), &engine.keptScene());

    Load("Keeper");
    EXPECT_TRUE(music);
    EXPECT_EQ(engine.FindAllByName("Music", true).size(), 1u);
    // Stage is built anew, and its reference must reach the Music that stayed, not a second copy.
    EXPECT_EQ(ProbeOn(engine, "/Stage").target.get(), music.get());

    Load("Main");
    EXPECT_TRUE(music);
    EXPECT_EQ(engine.FindByPath("/Stage"), nullptr);

    // Once the kept copy is gone, the next load of its file makes a new one.
    engine.Destroy(*music);
    Load("Keeper");
    ASSERT_EQ(engine.FindAllByName("Music", true).size(), 1u);
    EXPECT_NE(engine.FindByPath("/Music"), nullptr);
    EXPECT_EQ(ProbeOn(engine, "/Stage").target.get(), engine.FindByPath("/Music"));
}

}  // namespace
}  // namespace ts
