/*
 * Checks the polled mouse state against a scripted pointer. Each test sets the pointer's position
 * and button before a step; the input system takes them over during that step, and Poller reads
 * them back through the static Input calls from its script hooks. Recorded readings are compared
 * with the expected state frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "platform/headless/headless_pointer.h"

namespace ts {
namespace {

struct Polled {
    // Down is true only in the press frame and up only in the release frame. Held is true from the
    // press frame on but already false in the release frame.
    bool down, held, up;
    Vec3 position;
    bool operator==(const Polled&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows the whole reading.
std::ostream& operator<<(std::ostream& os, const Polled& p) {
    return os << "{down " << p.down << ", held " << p.held << ", up " << p.up << ", at "
              << p.position.x << "," << p.position.y << "}";
}

// Reads the polled state in two phases of each frame, which must agree.
class Poller : public Script {
  public:
    std::vector<Polled> firstFrame, update;
    bool otherButton = false;
    void OnFirstFrame() override { firstFrame.push_back(Read()); }
    void OnUpdate() override {
        update.push_back(Read());
        // Accumulates over all updates, so a single stray reading of button 1 in any frame is
        // remembered to the end of the test.
        otherButton = otherButton || Input::GetMouseButtonDown(1) || Input::GetMouseButton(1) ||
                      Input::GetMouseButtonUp(1);
    }
    static Polled Read() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                Input::mousePosition()};
    }
};

TEST(InputPolling, FollowsThePointerFrameByFrame) {
    Engine engine;
    HeadlessPointer pointer;
    engine.System<InputSystem>().SetDevice(&pointer);
    Poller& poller = engine.CreateObject("Poller").AddComponent<Poller>();

    struct Step {
        bool press, release;
        Vec2 at;
        Polled expected;
    };
    std::vector<Step> steps = {
        {false, false, {10, 20}, {false, false, false, {10, 20}}},
        {true, false, {10, 20}, {true, true, false, {10, 20}}},
        {false, false, {30, 40}, {false, true, false, {30, 40}}},
        {false, true, {50, 60}, {false, false, true, {50, 60}}},
        {false, false, {50, 60}, {false, false, false, {50, 60}}},
    };
    for (const Step& s : steps) {
        pointer.MoveTo(s.at);
        if (s.press) pointer.Press();
        if (s.release) pointer.Release();
        engine.Step(1.0 / 60);
    }
    // The script exists before the first step and updates in every step, so entry i belongs to
    // step i; the size check also guards the indexing below.
    ASSERT_EQ(poller.update.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(poller.update[i], steps[i].expected) << "frame " << i;
    EXPECT_FALSE(poller.otherButton);
}

TEST(InputPolling, FirstFrameStepSeesThisFramesPointer) {
    Engine engine;
    HeadlessPointer pointer;
    engine.System<InputSystem>().SetDevice(&pointer);
    pointer.Press();
    engine.Step(1.0 / 60);
    // Made after the press frame: its first-frame step must not see that press again.
    Poller& poller = engine.CreateObject("Late").AddComponent<Poller>();
    engine.Step(1.0 / 60);
    ASSERT_EQ(poller.firstFrame.size(), 1u);
    EXPECT_FALSE(poller.firstFrame[0].down);
    EXPECT_TRUE(poller.firstFrame[0].held);
}

TEST(InputPolling, NoInputSystemOrDeviceReadsAsIdle) {
    Engine engine;
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3{});

    HeadlessPointer pointer;
    InputSystem& input = engine.System<InputSystem>();
    input.SetDevice(&pointer);
    pointer.MoveTo({5, 5});
    pointer.Press();
    engine.Step(1.0 / 60);
    // Taking the device away while the button is held counts as a release: the next step reports
    // up, and the position stays at the last known (5, 5).
    input.SetDevice(nullptr);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace ts
