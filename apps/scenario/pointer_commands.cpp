/*
 * Carries out the pointer commands of a scenario by driving the session's headless pointer and
 * stepping frames after each change. The handlers turn their arguments into screen points, then
 * combine the helpers that press, move and release. Whether the pointer is down is kept by the
 * pointer and lasts from one command to the next, so a press must be released before another.
 * Failures are thrown without a position; the step runner adds file and line.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "apps/scenario/command_handlers.h"
#include "apps/scenario/scenario_objects.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/screen_points.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "platform/headless/headless_pointer.h"

namespace ts::commands {

namespace {

// How long a drag (or a move) takes from one point to the other.
constexpr double kMoveSeconds = 0.3;

void PressAt(ScenarioSession& session, Vec2 screen) {
    HeadlessPointer& pointer = session.pointer();
    if (pointer.isDown())
        throw std::runtime_error("the pointer is already down (release it first)");
    pointer.MoveTo(screen);
    pointer.Press();
    // This frame keeps press and release apart; without it a tap would do both within the same
    // frame.
    session.StepFrames(1);
}

// Moves in equal steps, one frame each, the last one on `to`.
void MoveOver(ScenarioSession& session, Vec2 to) {
    HeadlessPointer& pointer = session.pointer();
    Vec2 from = pointer.position();
    // At a frame time of 1/60 s this gives 0.3 * 60 = 18 steps. The minimum of one still moves the
    // pointer when a frame outlasts the whole move, and keeps the divisor below off zero.
    int frames = std::max(1, static_cast<int>(std::lround(kMoveSeconds / session.frameTime())));
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        pointer.MoveTo(from + (to - from) * t);
        session.StepFrames(1);
    }
}

void ReleaseHere(ScenarioSession& session) {
    HeadlessPointer& pointer = session.pointer();
    if (!pointer.isDown()) throw std::runtime_error("the pointer is not down (press first)");
    pointer.Release();
    session.StepFrames(1);
}

}  // namespace

void Tap(ScenarioSession& session, const ScenarioStep& step) {
    PressAt(session, ScreenPointOf(session.engine(), step.args[0]));
    ReleaseHere(session);
}

void Drag(ScenarioSession& session, const ScenarioStep& step) {
    // Both ends are resolved before the press, because the press runs a frame in which the game
    // may move or destroy the second target.
    Vec2 from = ScreenPointOf(session.engine(), step.args[0]);
    Vec2 to = ScreenPointOf(session.engine(), step.args[1]);
    PressAt(session, from);
    MoveOver(session, to);
    ReleaseHere(session);
}

void Press(ScenarioSession& session, const ScenarioStep& step) {
    PressAt(session, ScreenPointOf(session.engine(), step.args[0]));
}

void Move(ScenarioSession& session, const ScenarioStep& step) {
    MoveOver(session, ScreenPointOf(session.engine(), step.args[0]));
}

void Release(ScenarioSession& session, const ScenarioStep&) {
    ReleaseHere(session);
}

void Click(ScenarioSession& session, const ScenarioStep& step) {
    SceneObject& object = FindScenarioObject(session.engine(), step.args[0].text);
    const Button* button = object.GetComponent<Button>();
    if (!button) throw std::runtime_error(object.Path() + " has no Button");
    if (!object.activeInHierarchy())
        throw std::runtime_error("button " + object.Path() + " is inactive");
    if (!button->enabled()) throw std::runtime_error("button " + object.Path() + " is disabled");
    if (!button->interactable)
        throw std::runtime_error("button " + object.Path() + " is not interactable");
    Vec2 screen = UiScreenPoint(session.engine(), object);
    // The click lands on whatever the UI finds there; say so rather than click something
    // else or nothing.
    const UiSystem* ui = session.engine().FindSystem<UiSystem>();
    SceneObject* hit = ui ? ui->ElementAt(screen) : nullptr;
    const Button* reached = nullptr;
    // The hit may be a child such as a label, so this climbs to the nearest enabled Button. A
    // nested button that is enabled but not interactable also stops the climb, and counts as
    // covering.
    for (SceneObject* o = hit; o && !reached; o = o->parentObject()) {
        const Button* b = o->GetComponent<Button>();
        if (b && b->enabled()) reached = b;
    }
    if (reached != button) {
        if (!hit)
            throw std::runtime_error("button " + object.Path() +
                                     " has no raycast target at its centre");
        throw std::runtime_error("button " + object.Path() + " is covered by " + hit->Path());
    }
    PressAt(session, screen);
    ReleaseHere(session);
}

}  // namespace ts::commands
