/*
 * Plays a level with random pointer gestures. Act picks a gesture by weight from one of two
 * tables; the gesture chooses its points and is built from Press, MoveTo, Frames and Release,
 * which write scenario lines that Run executes and adds to the script. One generator feeds every
 * choice, so adding, dropping or reordering a draw changes what a seed plays. goesOn_ is asked
 * before each line of a gesture except a release, so a gesture can stop midway and still lift the
 * pointer.
 */
#include "apps/monkey/random_player.h"

#include <cmath>
#include <variant>

#include "apps/scenario/scenario_parser.h"
#include "apps/scenario/scenario_session.h"
#include "apps/scenario/screen_points.h"
#include "engine/core/camera.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"

namespace ts {

namespace {

// The HUD's bands at the top and the bottom of the 1080 x 1920 reference screen.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
// Leaves y from 400 to 1520 (1920 - 400) as the play area.
constexpr float kHudBand = 400;
// How far a held press wanders each frame, in screen pixels.
constexpr float kWiggle = 12;
// Tries at a point inside a collider's shape before its middle is taken.
constexpr int kShapeTries = 4;
// Colliders tried for a point on the screen before PointOnObject gives up.
constexpr int kObjectTries = 4;

// Every GameManager method that a button calls loads another scene or asks for a video
// that does: next level, triple claim, skip, replay, home.
bool LeavesScene(const Button& button) {
    // One such call among several is enough to rule the button out.
    for (const SceneEventCall& call : button.onClick.calls())
        if (call.type && call.type->name == "GameManager") return true;
    return false;
}

// An object counts as within itself, so a button that switches itself off also passes as closing
// its panel.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parentObject())
        if (o == &ancestor) return true;
    return false;
}

// A close button switches off the panel it sits on.
bool ClosesItsPanel(const Button& button) {
    for (const SceneEventCall& call : button.onClick.calls()) {
        // Such a call has no method, carries the bool false, and targets the button or something
        // above it. get_if gives null when the argument holds another type.
        const bool* on = std::get_if<bool>(&call.arg);
        if (!call.method && on && !*on && call.target && IsWithin(button.object(), *call.target))
            return true;
    }
    return false;
}

// The button that a press at `element` goes to: the nearest enabled one at or above it.
const Button* ButtonOf(const SceneObject* element) {
    // A disabled button does not end the search, so the press can go to an enabled one further up.
    for (const SceneObject* o = element; o; o = o->parentObject())
        if (const Button* button = o->GetComponent<Button>())
            if (button->enabled()) return button;
    return nullptr;
}

// Needs a main camera; PointOnObject checks for one first.
Vec2 ToScreen(Vec2 world) {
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

// Keeps references to the session and the command table, so both must outlive the player.
RandomPlayer::RandomPlayer(ScenarioSession& session, const ScenarioCommandTable& commands,
                           std::uint32_t seed, std::function<bool()> goesOn)
    : session_(session), commands_(commands), random_(seed), goesOn_(std::move(goesOn)) {}

// The panel table applies only when a HUD exists and it reports no input; without a HUD the player
// plays on.
void RandomPlayer::Act() {
    UIManager* hud = UIManager::Instance();
    Pick(hud && !hud->DetectInput() ? kWhileAPanelIsOpen : kWhilePlaying);
}

void RandomPlayer::LetGo() {
    if (down_) Run("release");
}

void RandomPlayer::Run(const std::string& line) {
    for (const ScenarioStep& step : ParseScenario(line, "monkey.scn", commands_))
        commands_.Find(step.command)->run(session_, step);
    script_ += line + "\n";
    // Reading the pointer's state off the line itself also covers prelude lines, which reach Run
    // without going through Press or Release.
    if (line == "release") down_ = false;
    if (line.starts_with("press ")) down_ = true;
}

void RandomPlayer::Pick(const std::vector<Choice>& choices) {
    std::vector<int> weights;
    for (const Choice& choice : choices) weights.push_back(choice.weight);
    // Only the ratio of the weights counts. Both tables happen to add up to 100, so a weight of 30
    // is a 30 % chance; a new entry need not keep that sum.
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    (this->*choices[pick(random_)].act)();
}

void RandomPlayer::TapObject() {
    std::optional<Vec2> at = PointOnObject();
    at ? TapAt(*at, Between(1, 6)) : Idle();
}

void RandomPlayer::DragObject() {
    std::optional<Vec2> from = PointOnObject();
    if (!from) return Idle();
    // Mostly onto a drop target, as a player trying the item somewhere would.
    int where = Between(0, 9);
    // Of the ten values, 0 to 4 ask for a trigger, 5 to 7 for any collider, and 8 and 9 for none.
    // A search that finds nothing also ends in the play area below.
    std::optional<Vec2> to = where < 5   ? PointOnObject(true)
                             : where < 8 ? PointOnObject()
                                         : std::nullopt;
    std::optional<Vec2> via;
    // One drag in four takes a detour.
    if (Between(0, 3) == 0) via = PointInPlayArea();
    DragAlong(*from, via, to ? *to : PointInPlayArea(), Between(0, 20));
}

void RandomPlayer::TapPlayArea() {
    TapAt(PointInPlayArea(), Between(1, 6));
}

void RandomPlayer::DragAcrossPlayArea() {
    DragAlong(PointInPlayArea(), std::nullopt, PointInPlayArea(), Between(0, 20));
}

void RandomPlayer::HoldObject() {
    std::optional<Vec2> at = PointOnObject();
    // Press does not look at what lies under the point, so the test TapAt makes has to be made
    // here too.
    if (!at || !SafeToPress(*at)) return Idle();
    Press(*at);
    if (Between(0, 1) == 0) {
        Frames(Between(10, 120));
    } else {
        // Each wiggle is measured from the first point, so the pointer stays within 12 pixels of
        // it on each axis and does not drift. The loop is skipped when Press did not run.
        for (int wiggles = Between(1, 4); wiggles > 0 && down_; --wiggles)
            MoveTo(*at + Vec2{Between(-kWiggle, kWiggle), Between(-kWiggle, kWiggle)});
    }
    Release();
}

void RandomPlayer::PressAnyButton() {
    PressButton(ReachableButtons(false));
}

// With no closer in reach it tries another button, and with none of those it idles.
void RandomPlayer::ClosePanel() {
    std::vector<Button*> closers = ReachableButtons(true);
    closers.empty() ? PressAnyButton() : PressButton(closers);
}

void RandomPlayer::TapScreen() {
    TapAt(PointOnScreen(), Between(1, 6));
}

void RandomPlayer::Idle() {
    Frames(Between(1, 90));
}

void RandomPlayer::TapAt(Vec2 screen, int holdFrames) {
    // Letting a frame pass keeps the run moving towards its end even when many points in a row are
    // refused.
    if (!SafeToPress(screen)) return Frames(1);
    Press(screen);
    Frames(holdFrames);
    Release();
}

// If the run ends midway, the remaining moves and frames are skipped, while Release still lifts
// the pointer.
void RandomPlayer::DragAlong(Vec2 from, std::optional<Vec2> via, Vec2 to, int holdFrames) {
    if (!SafeToPress(from)) return Frames(1);
    Press(from);
    if (via) MoveTo(*via);
    MoveTo(to);
    Frames(holdFrames);
    Release();
}

void RandomPlayer::PressButton(const std::vector<Button*>& buttons) {
    if (buttons.empty()) return Idle();
    // Between includes both ends, hence the size less one; the empty list has already returned.
    Button& button =
        *buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
    TapAt(UiScreenPoint(session_.engine(), button.object()), Between(1, 3));
}

void RandomPlayer::Press(Vec2 screen) {
    // Once the run is over nothing is pressed, down_ stays false, and the MoveTo and Release that
    // follow do nothing.
    if (goesOn_()) Run("press " + Target(screen));
}

void RandomPlayer::MoveTo(Vec2 screen) {
    if (down_ && goesOn_()) Run("move " + Target(screen));
}

// Does not ask goesOn_, so a press is not left held when the run ends during a gesture.
void RandomPlayer::Release() {
    if (down_) Run("release");
}

// A count of 0 writes no line. The whole count is one line, so a run that ends partway through it
// stops only after it.
void RandomPlayer::Frames(int count) {
    if (count > 0 && goesOn_()) Run("frames " + std::to_string(count));
}

std::optional<Vec2> RandomPlayer::PointOnObject(bool triggersOnly) {
    GameManager* host = GameManager::Instance();
    SceneObject* level = host ? host->levelObj.get() : nullptr;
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
        // The middle is the fallback when no draw hits the shape. A shape that fills half its
        // bounds is missed four times in about one case of 16.
        Vec2 world = bounds.Center();
        for (int shape = kShapeTries; shape > 0; --shape) {
            Vec2 inside{Between(bounds.x, bounds.x + bounds.width),
                        Between(bounds.y, bounds.y + bounds.height)};
            if (collider.OverlapPoint(inside)) {
                world = inside;
                break;
            }
        }
        Vec2 screen = ToScreen(world);
        // A point off the screen costs one try; the next try draws afresh and may pick the same
        // collider.
        if (OnScreen(screen)) return screen;
    }
    return std::nullopt;
}

Vec2 RandomPlayer::PointInPlayArea() {
    return ReferenceToScreen(session_.engine(), {Between(0.0f, kReferenceWidth),
                                                 Between(kHudBand, kReferenceHeight - kHudBand)});
}

Vec2 RandomPlayer::PointOnScreen() {
    return ReferenceToScreen(session_.engine(),
                             {Between(0.0f, kReferenceWidth), Between(0.0f, kReferenceHeight)});
}

std::vector<Button*> RandomPlayer::ReachableButtons(bool closersOnly) const {
    Engine& engine = session_.engine();
    std::vector<Button*> reachable;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        if (!button->enabled() || !button->interactable || LeavesScene(*button)) continue;
        if (closersOnly && !ClosesItsPanel(*button)) continue;
        Vec2 middle = UiScreenPoint(engine, button->object());
        // The element at the button's middle must lead back to this very button, which leaves out
        // buttons covered by something else.
        if (ButtonOf(engine.System<UiSystem>().ElementAt(middle)) == button)
            reachable.push_back(button);
    }
    return reachable;
}

// A point with no button under it passes.
bool RandomPlayer::SafeToPress(Vec2 screen) const {
    const Button* button = ButtonOf(session_.engine().System<UiSystem>().ElementAt(screen));
    return !button || !LeavesScene(*button);
}

bool RandomPlayer::OnScreen(Vec2 screen) const {
    const Engine& engine = session_.engine();
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(engine.screenWidth) &&
           screen.y <= static_cast<float>(engine.screenHeight);
}

// The far corner of the reference screen gives the scale. If it maps to (540, 960), the screen
// point (270, 480) becomes "540 960". Rounding can shift the press by up to half a reference
// pixel.
std::string RandomPlayer::Target(Vec2 screen) const {
    Vec2 scale = ReferenceToScreen(session_.engine(), {kReferenceWidth, kReferenceHeight});
    long x = std::lround(screen.x * kReferenceWidth / scale.x);
    long y = std::lround(screen.y * kReferenceHeight / scale.y);
    return std::to_string(x) + " " + std::to_string(y);
}

// Both ends are included, and low must not exceed high.
int RandomPlayer::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

float RandomPlayer::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace ts
