#include <gtest/gtest.h>

#include <string>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "game/core/abstract_singleton.h"

namespace ts {
namespace {

class Keeper : public AbstractSingleton<Keeper> {
  public:
    int created = 0;
    static void Describe(Describer<Keeper>&) {}

  protected:
    void OnSingletonCreated() override { ++created; }
};

// Reads the singleton from its own creation step, as a script of the same scene might
// before the singleton's own creation has run.
class EarlyReader : public Script {
  public:
    Keeper* seen = nullptr;
    void OnCreated() override { seen = Keeper::Instance(); }
};

class SingletonTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!TypeRegistry::Instance().Find("Keeper"))
            TypeRegistry::Instance().Register<Keeper>("Keeper");
    }
    Keeper& AddKeeper(const std::string& name) {
        return engine.CreateObject(name).AddComponent<Keeper>();
    }
    Engine engine;
};

TEST_F(SingletonTest, LookupFindsTheScenesOwnOrMakesOneNamedAfterTheType) {
    // Found: an active instance in the scene, even one registered by nobody yet.
    {
        Engine scene;
        SceneObject& holder = scene.CreateObject("Holder");
        holder.SetActive(false);
        Keeper& own = holder.AddComponent<Keeper>();
        EXPECT_EQ(Keeper::Registered(), nullptr) << "not created while inactive";
        holder.SetActive(true);
        EXPECT_EQ(Keeper::Instance(), &own);
        EXPECT_EQ(own.created, 1);
    }
    // Made: none in the scene.
    {
        Engine scene;
        Keeper* made = Keeper::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->object().name(), "Keeper");
        EXPECT_EQ(Keeper::Instance(), made);
        EXPECT_EQ(scene.FindObjectsOfType<Keeper>().size(), 1u);
    }
}

TEST_F(SingletonTest, ASecondInstanceDestroysItsWholeObject) {
    Keeper& first = AddKeeper("First");
    SceneObject& second = engine.CreateObject("Second");
    SceneObject& child = engine.CreateObject("Child", &second.transform());
    second.AddComponent<Keeper>();

    EXPECT_FALSE(second.IsAlive());
    EXPECT_FALSE(child.IsAlive());
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_EQ(first.created, 1);
}

TEST_F(SingletonTest, ADestroyedInstanceCountsAsNone) {
    Keeper& first = AddKeeper("First");
    engine.Destroy(first.object());
    EXPECT_EQ(Keeper::Registered(), nullptr);

    // A later instance registers itself instead of giving way to the dead one.
    Keeper& second = AddKeeper("Second");
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(Keeper::Instance(), &second);
}

TEST_F(SingletonTest, EachSceneHasItsOwn) {
    engine.SetSceneBuilder([](Engine& e, const std::string& name) {
        e.CreateObject(name + " Keeper").AddComponent<Keeper>();
    });
    engine.LoadScene("A");
    engine.Step(1.0 / 60);
    Keeper* inA = Keeper::Instance();
    EXPECT_EQ(inA->object().name(), "A Keeper");

    engine.LoadScene("B");
    engine.Step(1.0 / 60);
    Keeper* inB = Keeper::Instance();
    EXPECT_EQ(inB->object().name(), "B Keeper");
    EXPECT_TRUE(inB->IsAlive());
}

TEST_F(SingletonTest, AnInstanceReadBeforeItsOwnCreationStays) {
    SceneObject& holder = engine.CreateObject("Holder");
    holder.SetActive(false);
    EarlyReader& reader = holder.AddComponent<EarlyReader>();
    Keeper& own = holder.AddComponent<Keeper>();
    holder.SetActive(true);

    EXPECT_EQ(reader.seen, &own);
    EXPECT_TRUE(holder.IsAlive());
    EXPECT_EQ(Keeper::Instance(), &own);
    EXPECT_EQ(own.created, 1);
}

TEST_F(SingletonTest, AnEngineTornDownTakesItsInstanceAlong) {
    {
        Engine scene;
        Keeper::Instance();
    }
    // The instance of the engine that is gone must not be handed out.
    Keeper* fresh = Keeper::Instance();
    EXPECT_EQ(engine.FindObjectOfType<Keeper>(), fresh);
}

}  // namespace
}  // namespace ts
