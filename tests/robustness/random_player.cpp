/*
 * Turns a stream of random numbers into pointer input for a running game. Each call of Act draws
 * one action by weight from the table that suits the game's state. The action picks a point or a
 * button, presses the headless pointer there and runs frames through the callback given at
 * construction. A false from that callback travels straight back up through the action to the
 * caller, with the pointer left as it was. Choices all draw from one generator, so an added or
 * removed draw changes what a seed plays.
 */
#include "tests/robustness/random_player.h"

#include <variant>

#include "apps/scenario/screen_points.h"
#include "engine/core/camera.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "platform/headless/headless_pointer.h"
#include "tests/game/support/game_harness.h"

namespace ts {

namespace {

// The HUD's bands at the top and the bottom of the 1080 x 1920 reference screen.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
// Cut off at both ends, this leaves y from 400 to 1520 for points in the play area.
constexpr float kHudBand = 400;
// How far a held press wanders each frame, in screen pixels.
constexpr float kWiggle = 12;
// Tries at a point inside a collider's shape before its middle is taken.
constexpr int kShapeTries = 4;
// Colliders drawn before giving up, since the point found on one may lie off the screen.
constexpr int kObjectTries = 4;

// Every GameManager method that a button calls loads another scene or asks for a video
// that does: next level, triple claim, skip, replay, home.
bool LeavesScene(const Button& button) {
    // One matching call is enough, whatever else the button does; calls without a type are passed
    // over.
    for (const SceneEventCall& call : button.onClick.calls())
        if (call.type && call.type->name == "GameManager") return true;
    return false;
}

// An object counts as within itself, so a button that switches off its own object is a closer too.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parentObject())
        if (o == &ancestor) return true;
    return false;
}

// A close button switches off the panel it sits on.
bool ClosesItsPanel(const Button& button) {
    for (const SceneEventCall& call : button.onClick.calls()) {
        // The switch-off is known by its shape: no method, a bool argument that is false, and a
        // target at or above the button.
        const bool* on = std::get_if<bool>(&call.arg);
        if (!call.method && on && !*on && call.target && IsWithin(button.object(), *call.target))
            return true;
    }
    return false;
}

// The button that a press at `element` goes to: the nearest enabled one at or above it.
const Button* ButtonOf(const SceneObject* element) {
    // A disabled button doesn't end the climb, so a press on it may belong to a button further up.
    // Whether the button is interactable is not looked at here.
    for (const SceneObject* o = element; o; o = o->parentObject())
        if (const Button* button = o->GetComponent<Button>())
            if (button->enabled()) return button;
    return nullptr;
}

Vec2 ToScreen(Vec2 world) {
    // Needs a main camera; PointOnObject checks for one before it gets here.
    return Camera::Main()->WorldToScreenPoint(Vec3(world)).xy();
}

}  // namespace

// Mostly the level's objects, as a player tries them; now and then the HUD, or nothing.
const std::vector<RandomPlayer::Choice> RandomPlayer::kWhilePlaying = {
    {30, &RandomPlayer::TapObject},   {25, &RandomPlayer::DragObject},
    {14, &RandomPlayer::TapPlayArea}, {8, &RandomPlayer::DragAcrossPlayArea},
    {7, &RandomPlayer::HoldObject},   {4, &RandomPlayer::PressAnyButton},
    {12, &RandomPlayer::Idle},
};

// Mostly out of the panel again, after trying what it offers.
const std::vector<RandomPlayer::Choice> RandomPlayer::kWhileAPanelIsOpen = {
    {40, &RandomPlayer::ClosePanel},
    {35, &RandomPlayer::PressAnyButton},
    {15, &RandomPlayer::TapScreen},
    {10, &RandomPlayer::Idle},
};

RandomPlayer::RandomPlayer(GameHarness& game, std::uint32_t seed, std::function<bool()> frame)
    : game_(game), random_(seed), frame_(std::move(frame)) {}

bool RandomPlayer::Act() {
    // The table is chosen afresh for each action, so a panel that opens during one changes only
    // the next.
    return Pick(UIManager::Instance()->DetectInput() ? kWhilePlaying : kWhileAPanelIsOpen);
}

void RandomPlayer::LetGo() {
    // Needed because an action that is cut short returns before its own release.
    game_.session().pointer().Release();
}

bool RandomPlayer::Pick(const std::vector<Choice>& choices) {
    std::vector<int> weights;
    for (const Choice& choice : choices) weights.push_back(choice.weight);
    // Weights are relative. Both tables happen to add up to 100, so TapObject's 30 is a 30%
    // chance.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return (this->*choices[pick(random_)].act)();
}

bool RandomPlayer::TapObject() {
    std::optional<Vec2> at = PointOnObject();
    // Without a point the turn is still spent on frames, so a caller that loops on game time gets
    // on.
    return at ? TapAt(*at, Between(1, 6)) : Idle();
}

bool RandomPlayer::DragObject() {
    std::optional<Vec2> from = PointOnObject();
    if (!from) return Idle();
    // Mostly onto a drop target, as a player trying the item somewhere would.
    int where = Between(0, 9);
    // 0 to 4 (half the drags) aim at a trigger, 5 to 7 at any collider, 8 and 9 at the play area,
    // which also stands in when no point is found.
    std::optional<Vec2> to = where < 5   ? PointOnObject(true)
                             : where < 8 ? PointOnObject()
                                         : std::nullopt;
    return DragAlong(*from, to ? *to : PointInPlayArea(), Between(3, 40), Between(0, 20));
}

bool RandomPlayer::TapPlayArea() {
    return TapAt(PointInPlayArea(), Between(1, 6));
}

bool RandomPlayer::DragAcrossPlayArea() {
    return DragAlong(PointInPlayArea(), PointInPlayArea(), Between(3, 40), Between(0, 20));
}

bool RandomPlayer::HoldObject() {
    std::optional<Vec2> at = PointOnObject();
    if (!at || !SafeToPress(*at)) return Idle();
    HeadlessPointer& pointer = game_.session().pointer();
    pointer.MoveTo(*at);
    pointer.Press();
    bool still = Between(0, 1) == 0;
    for (int frames = Between(10, 120); frames > 0; --frames) {
        if (!Frames(1)) return false;
        // Offsets are from the first point, not the last one, so the press stays within 12 pixels
        // of it on each axis.
        if (!still)
            pointer.MoveTo(*at + Vec2{Between(-kWiggle, kWiggle), Between(-kWiggle, kWiggle)});
    }
    pointer.Release();
    return Frames(1);
}

bool RandomPlayer::PressAnyButton() {
    return PressButton(ReachableButtons(false));
}

bool RandomPlayer::ClosePanel() {
    std::vector<Button*> closers = ReachableButtons(true);
    // A panel without a reachable closer gets any reachable button instead.
    return closers.empty() ? PressAnyButton() : PressButton(closers);
}

bool RandomPlayer::TapScreen() {
    return TapAt(PointOnScreen(), Between(1, 6));
}

bool RandomPlayer::Idle() {
    return Frames(Between(1, 90));
}

bool RandomPlayer::TapAt(Vec2 screen, int holdFrames) {
    // With no move frames the drag's loop is skipped, and so is its division by moveFrames. A hold
    // of 3 lasts five frames: one after the press, three held, one after the release.
    return DragAlong(screen, screen, 0, holdFrames);
}

bool RandomPlayer::DragAlong(Vec2 from, Vec2 to, int moveFrames, int holdFrames) {
    if (!SafeToPress(from)) return Frames(1);
    HeadlessPointer& pointer = game_.session().pointer();
    pointer.MoveTo(from);
    pointer.Press();
    if (!Frames(1)) return false;
    // With 4 move frames the pointer stands at 1/4, 1/2, 3/4 and then the end itself.
    for (int i = 1; i <= moveFrames; ++i) {
        pointer.MoveTo(from +
                       (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
        if (!Frames(1)) return false;
    }
    if (!Frames(holdFrames)) return false;
    pointer.Release();
    return Frames(1);
}

bool RandomPlayer::PressButton(const std::vector<Button*>& buttons) {
    // Must come before the draw below, whose range would be 0 to -1 for an empty list.
    if (buttons.empty()) return Idle();
    Button& button =
        *buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
    return TapAt(UiScreenPoint(game_.engine(), button.object()), Between(1, 3));
}

bool RandomPlayer::Frames(int count) {
    // A count of 0 runs nothing and returns true, as for a drag without a hold.
    for (; count > 0; --count)
        if (!frame_()) return false;
    return true;
}

std::optional<Vec2> RandomPlayer::PointOnObject(bool triggersOnly) {
    SceneObject* level = GameManager::Instance()->levelObj.get();
    if (!level || !Camera::Main()) return std::nullopt;
    std::vector<Collider2D*> colliders;
    for (Collider2D* collider : level->GetComponentsInChildren<Collider2D>())
        if (collider->enabled() && (collider->isTrigger || !triggersOnly))
            colliders.push_back(collider);
    if (colliders.empty()) return std::nullopt;
    for (int tries = kObjectTries; tries > 0; --tries) {
        const Collider2D& collider = *colliders[static_cast<std::size_t>(
            Between(0, static_cast<int>(colliders.size()) - 1))];
        Rect bounds = collider.WorldBounds();
        Vec2 world = bounds.Center();
        // The bounds of a round or tilted shape also cover points outside it, so points are drawn
        // until one hits; after four misses the middle of the bounds stays.
        for (int shape = kShapeTries; shape > 0; --shape) {
            Vec2 inside{Between(bounds.x, bounds.x + bounds.width),
                        Between(bounds.y, bounds.y + bounds.height)};
            if (collider.OverlapPoint(inside)) {
                world = inside;
                break;
            }
        }
        Vec2 screen = ToScreen(world);
        // Off the screen, another collider is drawn, possibly the same one again.
        if (OnScreen(screen)) return screen;
    }
    return std::nullopt;
}

Vec2 RandomPlayer::PointInPlayArea() {
    // The 0.0f matters: a plain 0 beside a float would make the call to Between ambiguous.
    return ReferenceToScreen(game_.engine(), {Between(0.0f, kReferenceWidth),
                                              Between(kHudBand, kReferenceHeight - kHudBand)});
}

Vec2 RandomPlayer::PointOnScreen() {
    return ReferenceToScreen(game_.engine(),
                             {Between(0.0f, kReferenceWidth), Between(0.0f, kReferenceHeight)});
}

std::vector<Button*> RandomPlayer::ReachableButtons(bool closersOnly) const {
    Engine& engine = game_.engine();
    std::vector<Button*> reachable;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        if (!button->enabled() || !button->interactable || LeavesScene(*button)) continue;
        if (closersOnly && !ClosesItsPanel(*button)) continue;
        Vec2 middle = UiScreenPoint(engine, button->object());
        // The topmost element may be a label inside the button, hence the climb. A button covered
        // at its middle by something else is left out.
        if (ButtonOf(engine.System<UiSystem>().ElementAt(middle)) == button)
            reachable.push_back(button);
    }
    return reachable;
}

bool RandomPlayer::SafeToPress(Vec2 screen) const {
    const Button* button = ButtonOf(game_.engine().System<UiSystem>().ElementAt(screen));
    // A point on no button at all may be pressed.
    return !button || !LeavesScene(*button);
}

bool RandomPlayer::OnScreen(Vec2 screen) const {
    const Engine& engine = game_.engine();
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(engine.screenWidth) &&
           screen.y <= static_cast<float>(engine.screenHeight);
}

int RandomPlayer::Between(int low, int high) {
    // Both ends can come up, so callers pass size - 1 for an index.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

float RandomPlayer::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace ts
