#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"

namespace ts {

struct PointerEvent {
    Vec2 screenPosition;  // pixels, origin top-left
    Vec3 worldPosition;   // through the main camera at depth 0
};

// Base of every game class. Hooks run as the frame order in engine.h describes.
class Script : public Component {
  public:
    // Besides the component hooks: activated / deactivated also follow `enabled`; first
    // frame runs once, before the first update, while active and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    // A child joined or left this object, or the children's order changed: a parent change
    // either way, a reorder, a child made below it (a template copied in), a destroyed
    // child leaving the list at the end of the frame. A child being activated or
    // deactivated is no change. Heard only while this script is active and enabled; a
    // layout that must be right on activation lays out again then.
    virtual void OnChildrenChanged() {}
    // The top collider under a press on this object; drag comes every frame while held.
    virtual void OnPointerPressed(const PointerEvent&) {}
    virtual void OnPointerDragged(const PointerEvent&) {}
    virtual void OnPointerReleased(const PointerEvent&) {}

    // Runs the sequence at once up to its first wait. It belongs to this script and ends
    // when this object is deactivated or destroyed (see sequence.h for who should own it).
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Calls a method listed in this type's Describe after `delay` seconds of game time, on
    // a later frame than this one even for a delay of 0 (see Engine::ScheduleCall).
    // Survives deactivation; ends with destruction or CancelInvoke.
    void Invoke(std::string_view method, double delay);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    bool started() const { return started_; }

  private:
    friend class SceneObject;
    friend class Engine;
    void OnEnabledChanged() override;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace ts
