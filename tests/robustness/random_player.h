#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace ts {

class Button;
class GameHarness;

// A player who does anything at all with the pointer, from one seed: taps and drags at
// random points of the play area and on the level's objects that carry colliders, presses
// held still or wiggled over many frames, now and then a HUD button (pause, hints) and,
// while a panel is open, its buttons and mostly its close button. It never presses a
// button that leaves the scene (next, claim, skip, replay, home), so a run stays in its
// level until a result screen opens.
class RandomPlayer {
  public:
    // `frame` runs one frame and tells whether the run goes on.
    RandomPlayer(GameHarness& game, std::uint32_t seed, std::function<bool()> frame);

    // One thing the player does, one or more frames long; false once the run is over.
    bool Act();
    // Lets go of the pointer should the run have ended while it was held.
    void LetGo();

  private:
    struct Choice {
        int weight;
        bool (RandomPlayer::*act)();
    };
    static const std::vector<Choice> kWhilePlaying;
    static const std::vector<Choice> kWhileAPanelIsOpen;

    bool Pick(const std::vector<Choice>& choices);

    bool TapObject();
    bool DragObject();
    bool TapPlayArea();
    bool DragAcrossPlayArea();
    bool HoldObject();
    bool PressAnyButton();
    bool ClosePanel();
    bool TapScreen();
    bool Idle();

    bool TapAt(Vec2 screen, int holdFrames);
    bool DragAlong(Vec2 from, Vec2 to, int moveFrames, int holdFrames);
    bool PressButton(const std::vector<Button*>& buttons);
    bool Frames(int count);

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

    int Between(int low, int high);
    float Between(float low, float high);

    GameHarness& game_;
    std::mt19937 random_;
    std::function<bool()> frame_;
};

}  // namespace ts
