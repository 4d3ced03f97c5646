/*
 * Answers polls from the frame that the current engine's InputSystem has sampled. Without an
 * engine or that system, the pointer reads as idle at the origin.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace ts {

namespace {

const PointerFrame* CurrentFrame() {
    if (!Engine::HasCurrent()) return nullptr;
    const InputSystem* input = Engine::Current().FindSystem<InputSystem>();
    return input ? &input->frame() : nullptr;
}

// Returns a copy, so a nonzero button or a missing frame can yield a default PointerFrame with its
// flags false.
PointerFrame PrimaryFrame(int button) {
    const PointerFrame* frame = CurrentFrame();
    return button == 0 && frame ? *frame : PointerFrame{};
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return PrimaryFrame(button).down;
}

bool Input::GetMouseButton(int button) {
    return PrimaryFrame(button).held;
}

bool Input::GetMouseButtonUp(int button) {
    return PrimaryFrame(button).up;
}

Vec3 Input::mousePosition() {
    const PointerFrame* frame = CurrentFrame();
    return frame ? Vec3{frame->position} : Vec3{};
}

}  // namespace ts
