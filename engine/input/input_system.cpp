/*
 * Samples the device in the SceneLoad phase and dispatches that stored frame in the Pointer phase.
 * A press captures the object its raycast hits; drags and the release then go to that object
 * through Send, with no new raycast. The capture is checked again before each delivery, because
 * handlers run script code that may remove the target.
 */
#include "engine/input/input_system.h"

#include <cmath>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics2d/physics2d.h"

namespace ts {

SceneObject* InputSystem::pressedObject() const {
    SceneObject* o = pressed_.get();
    return o && o->activeInHierarchy() ? o : nullptr;
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::SceneLoad) Sample();
    if (phase == FramePhase::Pointer) Dispatch();
}

void InputSystem::Sample() {
    bool wasHeld = frame_.held;
    frame_.held = device_ && device_->isDown();
    if (device_) frame_.position = device_->position();
    // Edges come from comparing two samples, so a press and release between them goes unseen.
    // Removing the device during a hold gives one release, at the last known position.
    frame_.down = frame_.held && !wasHeld;
    frame_.up = !frame_.held && wasHeld;
}

Vec3 InputSystem::WorldPoint() {
    if (const Camera* camera = Camera::Main())
        lastWorld_ = camera->ScreenToWorldPoint({frame_.position.x, frame_.position.y, 0});
    return lastWorld_;
}

void InputSystem::Dispatch() {
    if (ui_) ui_->HandlePointer(frame_);
    if (frame_.down) {
        // Cleared before the hit test, so a press that hits nothing leaves no capture for later
        // drags.
        pressed_ = nullptr;
        // Without a main camera no point of the world is under the pointer.
        const Camera* camera = Camera::Main();
        if (!camera) return;
        Vec2 at = camera->ScreenToWorldPoint({frame_.position.x, frame_.position.y, 0}).xy();
        RaycastHit2D hit = Physics2D::Raycast(at, {0, 0}, INFINITY, ~0);
        if (!hit) return;
        pressed_ = &hit.collider->object();
        Send(&Script::OnPointerPressed);
    } else if (frame_.held) {
        Send(&Script::OnPointerDragged);
    } else if (frame_.up) {
        Send(&Script::OnPointerReleased);
        pressed_ = nullptr;
    }
}

void InputSystem::Send(void (Script::*handler)(const PointerEvent&)) {
    if (!pressedObject()) {
        pressed_ = nullptr;
        return;
    }
    Ref<SceneObject> target = pressed_;
    PointerEvent event{frame_.position, WorldPoint()};
    // A snapshot of references: scripts added by a handler miss this event, and destroyed ones
    // read as null.
    std::vector<Ref<Script>> scripts;
    for (Script* s : target->GetComponents<Script>()) scripts.emplace_back(s);
    for (const Ref<Script>& ref : scripts) {
        // A handler may switch off or destroy the object, or other scripts on it.
        if (!target || !target->activeInHierarchy()) {
            pressed_ = nullptr;
            return;
        }
        Script* script = ref.get();
        if (script && script->enabled()) (script->*handler)(event);
    }
}

}  // namespace ts
