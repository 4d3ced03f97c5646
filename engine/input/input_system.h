#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/input/pointer.h"

namespace ts {

// Turns the primary pointer into frames and world pointer events.
//
// The device is read once, at the start of each frame, so every phase of a frame sees the
// same pointer. In the pointer phase the frame goes first to the UI handler, then,
// independently, to the world: a press picks the top-most collider under the pointer on
// any layer (one without a handler still takes it) and captures its object. That object's
// enabled scripts get the press, a drag on every later frame while the pointer is held
// (moved or not), and the release when it goes up, wherever it is and whatever the press
// handler did. Once the captured object is destroyed or found inactive, the capture ends
// and its remaining events are dropped.
class InputSystem : public EngineSystem {
  public:
    explicit InputSystem(Engine&) {}

    // Null reads as a pointer that is not held.
    void SetDevice(PointerDevice* device) { device_ = device; }
    PointerDevice* device() const { return device_; }
    void SetUiHandler(UiPointerHandler* handler) { ui_ = handler; }
    UiPointerHandler* uiHandler() const { return ui_; }

    const PointerFrame& frame() const { return frame_; }
    // The object holding the capture, or null.
    SceneObject* pressedObject() const;

    void OnPhase(FramePhase phase) override;

  private:
    void Sample();
    void Dispatch();
    void Send(void (Script::*handler)(const PointerEvent&));
    Vec3 WorldPoint();

    PointerDevice* device_ = nullptr;
    UiPointerHandler* ui_ = nullptr;
    PointerFrame frame_;
    Ref<SceneObject> pressed_;
    // Where the pointer was in the world the last time a main camera could say; drags go
    // on from there if the camera disappears.
    Vec3 lastWorld_;
};

}  // namespace ts
