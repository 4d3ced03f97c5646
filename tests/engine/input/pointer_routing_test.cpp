/*
 * Checks which scripts receive pointer events, in which order and for how long. The fixture sets
 * up a camera, a headless pointer and an input system; tests place box targets with a draw order
 * and attach scripts that write to one shared log. The object hit in the press frame is captured,
 * and later drags and the release go to it until the button is up or the object is deactivated or
 * destroyed. The helpers PressAt, MoveTo and ReleaseAt each move the pointer and then run exactly
 * one frame, so the log entries can be counted per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/core/script.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics2d/collider2d.h"
#include "platform/headless/headless_pointer.h"

namespace ts {
namespace {

using EventLog = std::vector<std::string>;

// Draws nothing of its own; it gives a target the sortingOrder that decides which of two
// overlapping colliders is on top.
class Painted : public Renderer {};

// Writes "press A", "drag A", "release A" into a shared log; a handler may act as well.
class Recorder : public Script {
  public:
    EventLog* log = nullptr;
    std::string tag;
    // Called after the event has been logged, so the entry is there even when the callback
    // deactivates or destroys something.
    std::function<void()> onPress, onDrag;
    std::vector<PointerEvent> events;

    void OnPointerPressed(const PointerEvent& e) override {
        Record("press", e);
        if (onPress) onPress();
    }
    void OnPointerDragged(const PointerEvent& e) override {
        Record("drag", e);
        if (onDrag) onDrag();
    }
    void OnPointerReleased(const PointerEvent& e) override { Record("release", e); }

  private:
    void Record(const std::string& what, const PointerEvent& e) {
        log->push_back(what + " " + tag);
        events.push_back(e);
    }
};

// An item that ignores presses and releases while busy, the way the level items guard
// themselves: a release ignored while busy leaves it held.
class Item : public Script {
  public:
    EventLog* log = nullptr;
    bool busy = false;
    bool dragging = false;

    void OnPointerPressed(const PointerEvent&) override {
        if (busy) {
            log->push_back("press refused");
            return;
        }
        dragging = true;
        log->push_back("press taken");
    }
    void OnPointerDragged(const PointerEvent&) override { log->push_back("drag"); }
    void OnPointerReleased(const PointerEvent&) override {
        if (busy) {
            log->push_back("release ignored");
            return;
        }
        // Dragging is still true here if an earlier release was ignored, so a release that follows
        // a refused press can finish the old drag.
        log->push_back(dragging ? "dropped" : "release while not dragging");
        dragging = false;
    }
};

class UiRecorder : public UiPointerHandler {
  public:
    EventLog* log = nullptr;
    std::vector<PointerFrame> frames;
    void HandlePointer(const PointerFrame& frame) override {
        frames.push_back(frame);
        if (frame.down) log->push_back("ui down");
    }
};

// The camera sits at the origin: 100 screen pixels per world unit, screen centre (540, 960).
class PointerRoutingTest : public ::testing::Test {
  protected:
    PointerRoutingTest() {
        SceneObject& cam = engine_.CreateObject("Camera");
        cam.transform().SetPosition({0, 0, -10});
        camera_ = &cam.AddComponent<Camera>();
        engine_.System<InputSystem>().SetDevice(&pointer_);
    }

    // The box is 2 by 2 units around the given point, so a target at (3, 0) covers x from 2 to 4.
    // A higher order lies on top.
    SceneObject& Target(const std::string& name, Vec2 at, int order = 0) {
        SceneObject& o = engine_.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        o.AddComponent<Painted>().sortingOrder = order;
        return o;
    }
    Recorder& Record(SceneObject& o, const std::string& tag) {
        auto& r = o.AddComponent<Recorder>();
        r.log = &log_;
        r.tag = tag;
        return r;
    }
    // Lets tests think in world units while the pointer is fed screen pixels; it uses the camera's
    // present position.
    Vec2 ScreenOf(Vec2 world) const { return camera_->WorldToScreenPoint(world).xy(); }

    void Frame() { engine_.Step(1.0 / 60); }
    void PressAt(Vec2 world) {
        pointer_.MoveTo(ScreenOf(world));
        pointer_.Press();
        Frame();
    }
    void MoveTo(Vec2 world) {
        pointer_.MoveTo(ScreenOf(world));
        Frame();
    }
    void ReleaseAt(Vec2 world) {
        pointer_.MoveTo(ScreenOf(world));
        pointer_.Release();
        Frame();
    }
    InputSystem& input() { return engine_.System<InputSystem>(); }

    Engine engine_;
    HeadlessPointer pointer_;
    Camera* camera_ = nullptr;
    EventLog log_;
};

TEST_F(PointerRoutingTest, ReleaseGoesToThePressedColliderWhereverThePointerIs) {
    Recorder& a = Record(Target("A", {-3, 0}), "A");
    // B has the higher order and lies under the pointer at the release, so only the capture made
    // by the press can explain why it hears nothing.
    Record(Target("B", {3, 0}, 10), "B");

    PressAt({-3, 0});
    MoveTo({0, 0});
    MoveTo({3, 0});
    ReleaseAt({3, 0});

    EXPECT_EQ(log_, (EventLog{"press A", "drag A", "drag A", "release A"}));
    ASSERT_EQ(a.events.size(), 4u);
    EXPECT_NEAR(a.events.back().worldPosition.x, 3, 1e-4);
    EXPECT_EQ(a.events.back().screenPosition, ScreenOf({3, 0}));
    EXPECT_EQ(input().pressedObject(), nullptr);
}

TEST_F(PointerRoutingTest, DragComesEveryFrameWhileHeldEvenWithoutMotion) {
    Record(Target("A", {0, 0}), "A");
    PressAt({0, 0});
    // Four held frames give four drags. The press frame and the release frame add none, and
    // neither does the idle frame after the release.
    for (int i = 0; i < 4; ++i) Frame();
    ReleaseAt({0, 0});
    Frame();
    EXPECT_EQ(log_, (EventLog{"press A", "drag A", "drag A", "drag A", "drag A", "release A"}));
}

TEST_F(PointerRoutingTest, RefusedPressStillGetsItsDragAndRelease) {
    SceneObject& o = Target("Item", {0, 0});
    auto& item = o.AddComponent<Item>();
    item.log = &log_;

    PressAt({0, 0});
    item.busy = true;
    ReleaseAt({0, 0});
    // The refused release left the item dragging although the button is up, which is the state the
    // second press has to deal with.
    ASSERT_TRUE(item.dragging);

    // The next press is refused, but its drag and release still arrive and finish the drop.
    PressAt({0, 0});
    item.busy = false;
    MoveTo({4, 4});
    ReleaseAt({4, 4});
    EXPECT_EQ(log_,
              (EventLog{"press taken", "release ignored", "press refused", "drag", "dropped"}));
    EXPECT_FALSE(item.dragging);
}

struct DropCase {
    std::string name;
    // Acts on the pressed object, its parent and the engine, after the second drag.
    std::function<void(Engine&, SceneObject& pressed, SceneObject& parent)> cut;
};

class CaptureEndsTest : public PointerRoutingTest,
                        public ::testing::WithParamInterface<DropCase> {};

TEST_P(CaptureEndsTest, RemainingEventsAreDropped) {
    SceneObject& parent = engine_.CreateObject("Holder");
    SceneObject& item = Target("Item", {0, 0});
    item.transform().SetParent(&parent.transform());
    // The Destroyed case leaves item dangling, so the code after the cut goes through this
    // reference, which then reads null.
    Ref<SceneObject> itemRef = &item;
    Recorder& r = Record(item, "Item");
    int drags = 0;
    r.onDrag = [&] {
        // Cuts from inside the second drag handler, while the event is being delivered.
        if (++drags == 2) GetParam().cut(engine_, item, parent);
    };

    PressAt({0, 0});
    Frame();
    Frame();
    // The capture is gone by the end of the frame that made the cut, although the button is still
    // down.
    EXPECT_EQ(input().pressedObject(), nullptr);
    Frame();
    // Reactivating while the button is held must not restore the capture: neither the next frame
    // nor the release may add an entry.
    parent.SetActive(true);
    if (itemRef) itemRef->SetActive(true);
    Frame();
    ReleaseAt({0, 0});
    EXPECT_EQ(log_, (EventLog{"press Item", "drag Item", "drag Item"}));
    EXPECT_EQ(input().pressedObject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureEndsTest,
    ::testing::Values(
        DropCase{"Deactivated", [](Engine&, SceneObject& o, SceneObject&) { o.SetActive(false); }},
        DropCase{"ParentDeactivated",
                 [](Engine&, SceneObject&, SceneObject& p) { p.SetActive(false); }},
        DropCase{"Destroyed", [](Engine& e, SceneObject& o, SceneObject&) { e.Destroy(o); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PointerRoutingTest, TapTargetDestroyingItsColliderInThePressIsSafe) {
    SceneObject& o = Target("Tap", {0, 0});
    Recorder& r = Record(o, "Tap");
    // The capture belongs to the object, not to the collider, so the release still arrives after
    // the collider is gone. The second press finds nothing to hit and adds no entry.
    r.onPress = [&] {
        auto* collider = o.GetComponent<Collider2D>();
        collider->SetEnabled(false);
        engine_.Destroy(*collider);
    };
    PressAt({0, 0});
    ReleaseAt({0, 0});
    PressAt({0, 0});
    EXPECT_EQ(log_, (EventLog{"press Tap", "release Tap"}));
}

TEST_F(PointerRoutingTest, PressHandlerDeactivatingItsObjectStopsTheOtherScripts) {
    SceneObject& o = Target("A", {0, 0});
    // Both scripts sit on the same object; once the first has deactivated it, the second gets
    // neither this press nor a later drag.
    Record(o, "first").onPress = [&] { o.SetActive(false); };
    Record(o, "second");
    PressAt({0, 0});
    Frame();
    EXPECT_EQ(log_, (EventLog{"press first"}));
}

TEST_F(PointerRoutingTest, TopColliderTakesThePressEvenWithoutAHandler) {
    Record(Target("Under", {0, 0}, 1), "Under");
    // It has no script, yet order 5 beats order 1 and it captures the press, so the drag and
    // release do not fall through to the object below.
    Target("Blocker", {0, 0}, 5).SetLayer(7);
    PressAt({0, 0});
    EXPECT_EQ(input().pressedObject()->name(), "Blocker");
    MoveTo({0, 0});
    ReleaseAt({0, 0});
    EXPECT_TRUE(log_.empty());
}

TEST_F(PointerRoutingTest, TriggersOnAnyLayerTakePresses) {
    SceneObject& zone = Target("Zone", {0, 0});
    zone.GetComponent<Collider2D>()->isTrigger = true;
    zone.SetLayer(9);
    Record(zone, "Zone");
    PressAt({0, 0});
    EXPECT_EQ(log_, (EventLog{"press Zone"}));
}

TEST_F(PointerRoutingTest, OnlyEnabledScriptsHearTheEvents) {
    SceneObject& o = Target("A", {0, 0});
    Record(o, "off").SetEnabled(false);
    Record(o, "on");
    PressAt({0, 0});
    ReleaseAt({0, 0});
    EXPECT_EQ(log_, (EventLog{"press on", "release on"}));
}

TEST_F(PointerRoutingTest, PressOnNothingCapturesNothing) {
    Record(Target("A", {3, 0}), "A");
    PressAt({-3, 0});
    // The pointer is now over A with the button held, but the target was settled in the press
    // frame, when nothing was hit.
    MoveTo({3, 0});
    ReleaseAt({3, 0});
    EXPECT_TRUE(log_.empty());
}

TEST_F(PointerRoutingTest, UiSeesEveryFrameFirstAndTheWorldStillGetsThePress) {
    UiRecorder ui;
    ui.log = &log_;
    input().SetUiHandler(&ui);
    Record(Target("A", {0, 0}), "A");

    Frame();
    PressAt({0, 0});
    ReleaseAt({0, 0});

    // The UI entry comes first in the press frame, and the handler taking the frame does not keep
    // the press from the world.
    EXPECT_EQ(log_, (EventLog{"ui down", "press A", "release A"}));
    ASSERT_EQ(ui.frames.size(), 3u);
    EXPECT_FALSE(ui.frames[0].held);
    EXPECT_TRUE(ui.frames[1].down && ui.frames[1].held);
    EXPECT_TRUE(ui.frames[2].up && !ui.frames[2].held);
    EXPECT_EQ(ui.frames[1].position, ScreenOf({0, 0}));
}

TEST_F(PointerRoutingTest, WorldPositionGoesThroughTheMainCameraAtItsDepth) {
    camera_->transform().SetPosition({2, 3, -10});
    Recorder& r = Record(Target("A", {2, 3}), "A");
    pointer_.MoveTo({540, 960});
    pointer_.Press();
    Frame();
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].screenPosition, (Vec2{540, 960}));
    EXPECT_NEAR(r.events[0].worldPosition.x, 2, 1e-4);
    EXPECT_NEAR(r.events[0].worldPosition.y, 3, 1e-4);
    // The z of the world position is the camera's own depth, not the target's 0.
    EXPECT_FLOAT_EQ(r.events[0].worldPosition.z, -10);
}

TEST_F(PointerRoutingTest, WithoutAMainCameraAPressReachesNoCollider) {
    Record(Target("A", {0, 0}), "A");
    camera_->SetEnabled(false);
    PressAt({0, 0});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Bringing the camera back while the button is held does not make up for the missed hit test;
    // capture needs a new press.
    camera_->SetEnabled(true);
    MoveTo({0, 0});
    ReleaseAt({0, 0});
    EXPECT_TRUE(log_.empty());
}

TEST_F(PointerRoutingTest, ColliderMovedUnderTheFingerThisFrameTakesThePress) {
    SceneObject& a = Target("A", {5, 0});
    Record(a, "A");
    SceneObject& mover = engine_.CreateObject("Mover");
    struct MoveOnFirstFrame : Script {
        SceneObject* target = nullptr;
        // A starts at (5, 0) and covers x from 4 to 6, away from the press at the origin. The
        // press is logged because this hook moves A in the same step before the pointer is tested
        // against colliders.
        void OnFirstFrame() override { target->transform().SetPosition({0, 0}); }
    };
    mover.AddComponent<MoveOnFirstFrame>().target = &a;
    PressAt({0, 0});
    EXPECT_EQ(log_, (EventLog{"press A"}));
}

}  // namespace
}  // namespace ts
