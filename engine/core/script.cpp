/*
 * Passes a script's requests for sequences and delayed calls to the current engine, naming the
 * script as owner, and turns changes of `enabled` into activation hooks.
 */
#include "engine/core/script.h"

#include "engine/core/engine.h"

namespace ts {

void Script::OnEnabledChanged() {
    // Nothing runs on an inactive or not yet created script; ActivateComponent reads `enabled`
    // when the object is activated.
    if (!object().activeInHierarchy() || !created()) return;
    if (enabled()) {
        OnActivated();
        // OnActivated may have destroyed the script. One that has started before is not queued
        // again, so its first frame does not repeat.
        if (IsAlive() && !started_) Engine::Current().QueueFirstFrame(*this);
    } else {
        OnDeactivated();
    }
}

SequenceHandle Script::StartSequence(Sequence sequence) {
    return Engine::Current().StartSequence(*this, std::move(sequence));
}

void Script::StopSequence(const SequenceHandle& handle) {
    Engine::Current().StopSequence(handle);
}

void Script::StopAllSequences() {
    Engine::Current().StopSequencesOf(*this);
}

void Script::Invoke(std::string_view method, double delay) {
    Engine::Current().ScheduleCall(*this, std::string(method), delay);
}

void Script::CancelInvoke(std::string_view method) {
    Engine::Current().CancelCalls(*this, method);
}

void Script::CancelInvoke() {
    Engine::Current().CancelCalls(*this, {});
}

bool Script::IsInvoking(std::string_view method) const {
    return Engine::Current().HasPendingCall(*this, method);
}

}  // namespace ts
