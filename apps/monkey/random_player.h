#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ts {

class Button;
class ScenarioCommandTable;
class ScenarioSession;

// A player who does anything at all with the pointer, from one seed: taps and drags at
// random points of the play area and on the level's objects that carry colliders, presses
// held still or wiggled over many frames, now and then a HUD button (pause, hints) and,
// while a panel is open, its buttons and mostly its close button. It never presses a
// button that leaves the scene (next, claim, skip, replay, home), so a run stays in its
// level until a result screen opens.
//
// Everything it does is a scenario line (press X Y, move X Y, release, frames N, at whole
// reference pixels) run through the scenario commands, so that script() replays it exactly
// with `tensteps run`.
class RandomPlayer {
  public:
    // `goesOn` tells, between two lines, whether the run goes on.
    RandomPlayer(ScenarioSession& session, const ScenarioCommandTable& commands, std::uint32_t seed,
                 std::function<bool()> goesOn);

    // One thing the player does, one or more frames long.
    void Act();
    // Lets go of the pointer should the run have ended while it was held.
    void LetGo();
    // Runs one scenario line and adds it to the script.
    void Run(const std::string& line);
    // Every line run so far, one a line.
    const std::string& script() const { return script_; }

  private:
    struct Choice {
        int weight;
        void (RandomPlayer::*act)();
    };
    static const std::vector<Choice> kWhilePlaying;
    static const std::vector<Choice> kWhileAPanelIsOpen;

    void Pick(const std::vector<Choice>& choices);

    void TapObject();
    void DragObject();
    void TapPlayArea();
    void DragAcrossPlayArea();
    void HoldObject();
    void PressAnyButton();
    void ClosePanel();
    void TapScreen();
    void Idle();

    void TapAt(Vec2 screen, int holdFrames);
    // Presses at `from`, moves through `via` (when given) onto `to`, holds, lets go.
    void DragAlong(Vec2 from, std::optional<Vec2> via, Vec2 to, int holdFrames);
    void PressButton(const std::vector<Button*>& buttons);
    void Press(Vec2 screen);
    void MoveTo(Vec2 screen);
    void Release();
    void Frames(int count);

    // A point of a collider of the level (with `triggersOnly`, of a trigger: a drop
    // target) that is on the screen, if there is one.
    std::optional<Vec2> PointOnObject(bool triggersOnly = false);
    Vec2 PointInPlayArea();
    Vec2 PointOnScreen();
    // The buttons a press at their middle reaches and that keep the run in the scene;
    // with `closersOnly`, those that close their own panel.
    std::vector<Button*> ReachableButtons(bool closersOnly) const;
    bool SafeToPress(Vec2 screen) const;
    bool OnScreen(Vec2 screen) const;
    // The whole reference pixels a screen point lies at, as a scenario target.
    std::string Target(Vec2 screen) const;

    int Between(int low, int high);
    float Between(float low, float high);

    ScenarioSession& session_;
    const ScenarioCommandTable& commands_;
    std::mt19937 random_;
    std::function<bool()> goesOn_;
    std::string script_;
    bool down_ = false;
};

}  // namespace ts
