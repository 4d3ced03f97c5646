/*
 * Drives type descriptions end to end: JSON values pass through the field readers of the
 * registered Sample type into a live component, and wrong input must give exact messages. The
 * fixture registers the type, puts the component on one of two objects and resolves names against
 * a fixed map. Work that the readers hand to Defer waits in the context's queue, so a test calls
 * RunDeferred before it checks references or invokes an event. The later tests call described
 * methods by name, through events and delayed calls, and step the engine to let them finish.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/scene_event.h"

namespace ts {

enum class Mood { Calm, Angry };
template <>
struct EnumNames<Mood> {
    // The strings are the spellings JSON must use, and the error for an unknown name lists them in
    // this order, as "Calm | Angry".
    static constexpr std::pair<const char*, Mood> values[] = {{"Calm", Mood::Calm},
                                                              {"Angry", Mood::Angry}};
};

namespace {

struct Hint {
    Ref<SceneObject> indicator;
    // The default must survive a record that leaves the field out: the empty second record in the
    // hints test still reads 100.
    int hintVal = 100;
    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("indicator", &Hint::indicator).Field("hintVal", &Hint::hintVal);
    }
};

class Base : public Script {
  public:
    int steps = 10;
    // A template because Sample::Describe passes its own Describer<Sample>; D is then Sample, and
    // steps is added to the derived type's description.
    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("steps", &Base::steps);
    }
};

class Sample : public Base {
  public:
    float speed = 1;
    std::string label;
    Vec3 home;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<Ref<SceneObject>> items;
    std::vector<Hint> hints;
    SceneEvent onDone;
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // Runs up to the co_await inside the call that starts it, so "Later begin" is logged at once
    // and "Later end" only after another engine step.
    Sequence Later() {
        calls.push_back("Later begin");
        co_await NextFrame();
        calls.push_back("Later end");
    }
    static void Describe(Describer<Sample>& d) {
        // Brings in the inherited field; Sample's own list below does not mention steps, which the
        // tests read through Sample's TypeInfo.
        Base::Describe(d);
        d.Field("speed", &Sample::speed)
            .Field("label", &Sample::label)
            .Field("home", &Sample::home)
            .Field("tint", &Sample::tint)
            .Field("mood", &Sample::mood)
            .Field("items", &Sample::items)
            .Field("hints", &Sample::hints)
            .Field("onDone", &Sample::onDone)
            .Method("Ping", &Sample::Ping)
            .Method("Say", &Sample::Say)
            .Method("Count", &Sample::Count)
            .Method("Later", &Sample::Later);
    }
};

// Resolves bare names among a fixed set of objects, like a one-level scene file.
class FakeContext : public LoadContext {
  public:
    std::map<std::string, SceneObject*> objects;
    SceneObject* current = nullptr;
    std::vector<std::function<void()>> deferred;
    // Matches the whole path as one key and ignores the second argument. An unknown name gives
    // nullptr, which the "Nobody" and "Gone" cases turn into load errors.
    SceneObject* Resolve(std::string_view path, SceneObject&) override {
        auto it = objects.find(std::string(path));
        return it == objects.end() ? nullptr : it->second;
    }
    void Defer(std::function<void()> work) override { deferred.push_back(std::move(work)); }
    SceneObject& Current() override { return *current; }
    // Runs the work in the order it was queued, then empties the queue.
    void RunDeferred() {
        for (auto& w : deferred) w();
        deferred.clear();
    }
};

class ReflectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetUp runs before each test while the registry instance is shared, so Register has to
        // accept the same type again.
        info = &TypeRegistry::Instance().Register<Sample>("Sample");
        holder = &engine.CreateObject("Holder");
        other = &engine.CreateObject("Other");
        sample = &holder->AddComponent<Sample>();
        ctx.objects = {{"Holder", holder}, {"Other", other}};
        ctx.current = holder;
    }
    // Finds the reader by field name and applies it to the fixture's component. ASSERT_NE needs a
    // void function and leaves only this helper, so the calling test carries on after a failure
    // here.
    void Read(const std::string& field, const Json& value) {
        const FieldInfo* f = info->FindField(field);
        ASSERT_NE(f, nullptr) << field;
        f->read(info->cast(*sample), value, ctx);
    }
    // Gives the message of the first LoadError, or an empty string if none is thrown. The queue is
    // run inside the try so that errors raised by deferred work are caught like those of the read
    // itself.
    std::string ErrorOf(const std::string& field, const Json& value) {
        try {
            Read(field, value);
            ctx.RunDeferred();
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }
    Engine engine;
    const TypeInfo* info = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* other = nullptr;
    Sample* sample = nullptr;
    FakeContext ctx;
};

TEST_F(ReflectionTest, ReadsEveryKindOfField) {
    Read("steps", 13);
    Read("speed", 2.5);
    Read("label", "Socks");
    // Two numbers are enough for a Vec3: z stays 0, so the result is (1, 2, 0).
    Read("home", Json::array({1, 2}));
    // The pairs are red, green, blue, alpha: green and alpha are both hex 80, which is 128, so
    // each becomes 128/255, about 0.502.
    Read("tint", "#FF800080");
    Read("mood", "Angry");
    Read("items", Json::array({"Other", "Holder"}));
    Read("hints", Json::parse(R"([{"indicator": "Other", "hintVal": 3}, {}])"));
    ctx.RunDeferred();
    EXPECT_EQ(sample->steps, 13);
    EXPECT_FLOAT_EQ(sample->speed, 2.5f);
    EXPECT_EQ(sample->label, "Socks");
    EXPECT_EQ(sample->home, (Vec3{1, 2, 0}));
    EXPECT_NEAR(sample->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(sample->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(sample->mood, Mood::Angry);
    ASSERT_EQ(sample->items.size(), 2u);
    EXPECT_EQ(sample->items[0].get(), other);
    ASSERT_EQ(sample->hints.size(), 2u);
    EXPECT_EQ(sample->hints[0].indicator.get(), other);
    EXPECT_EQ(sample->hints[0].hintVal, 3);
    EXPECT_EQ(sample->hints[1].hintVal, 100);
}

// List errors carry the zero-based index of the bad element, so the 4 in second place gives
// "[1]:". A name that does not resolve in a list of references is reported without an index.
TEST_F(ReflectionTest, WrongValuesSayWhatIsWrong) {
    struct Case {
        std::string field;
        Json value;
        std::string message;
    } cases[] = {
        {"steps", 1.5, "expected int, got a number"},
        {"speed", "fast", "expected a number, got a string"},
        {"label", 3, "expected string, got an integer"},
        {"home", Json::array({1}), "expected [x, y] or [x, y, z], got a list"},
        {"tint", "#12", "\"#12\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"mood", "Sad", "\"Sad\" is not one of Calm | Angry"},
        {"items", Json::array({"Other", "Nobody"}), "no object at \"Nobody\""},
        {"items", Json::array({"Other", 4}), "[1]: expected object path or null, got an integer"},
        {"hints", Json::parse(R"([{"value": 1}])"), "[0]: record has no field \"value\""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.field, c.value), c.message) << c.field;
}

TEST_F(ReflectionTest, SceneEventCallsMethodsWithConstantsAndSetActive) {
    Read("onDone", Json::parse(R"([
        {"target": "Holder", "call": "Sample.Ping"},
        {"target": "Holder", "call": "Sample.Say", "arg": "hi"},
        {"target": "Holder", "call": "Sample.Count", "arg": 3},
        {"target": "Holder", "call": "Sample.Later"},
        {"target": "Other", "call": "SetActive", "arg": false}])"));
    ctx.RunDeferred();
    sample->onDone.Invoke();
    EXPECT_EQ(sample->calls,
              (std::vector<std::string>{"Ping", "Say hi", "Count 3", "Later begin"}));
    EXPECT_FALSE(other->activeSelf());
    // The step resumes Later after its NextFrame, which adds the last entry.
    engine.Step(1.0 / 60);
    EXPECT_EQ(sample->calls.back(), "Later end");
}

TEST_F(ReflectionTest, SceneEventBindingErrors) {
    struct Case {
        const char* json;
        std::string message;
    } cases[] = {
        {R"([{"target": "Holder", "call": "Nope.Ping"}])", "[0]: unknown component type \"Nope\""},
        {R"([{"target": "Holder", "call": "Sample.Pong"}])", "[0]: Sample has no method \"Pong\""},
        {R"([{"target": "Holder", "call": "Sample.Count"}])", "[0]: needs an argument (int)"},
        {R"([{"target": "Holder", "call": "Sample.Ping", "arg": 1}])", "[0]: takes no argument"},
        {R"([{"target": "Other", "call": "Sample.Ping"}])", "[0]: \"Other\" has no Sample"},
        {R"([{"target": "Gone", "call": "SetActive", "arg": true}])", "[0]: no object at \"Gone\""},
        {R"([{"call": "SetActive"}])", "[0]: needs \"target\" and \"call\""},
        {R"([{"target": "Holder", "call": "Ping"}])",
         "[0]: call \"Ping\" is not Type.Method or SetActive"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf("onDone", Json::parse(c.json)), c.message) << c.json;
}

TEST_F(ReflectionTest, DelayedCallByNameRunsDescribedMethod) {
    engine.Step(1.0 / 60);
    sample->Invoke("Ping", 0.1);
    sample->Invoke("Say", 0.1);  // needs an argument: refused at once
    // 0.1 s is six frames of 1/60 s, so six steps are just enough for Ping to come due; an
    // accepted Say would have been logged by then too.
    for (int i = 0; i < 6; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(sample->calls, (std::vector<std::string>{"Ping"}));
}

}  // namespace
}  // namespace ts
