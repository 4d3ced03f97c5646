#pragma once

#include <cstddef>
#include <string>

#include "apps/monkey/level_steps.h"
#include "engine/core/ref.h"

namespace ts {

class LevelScript;
class ScenarioSession;

// What must hold of a level in the play scene after every frame, however it is played:
// - the level object lives and no scene load was asked for;
// - isWin and isDeath only go from false to true and are never both set;
// - the steps never go back and never pass the goal, and the progress bar never shows more
//   than was done, nor another goal, and catches up with the count while the level runs;
// - "Level" and "Stage" stay as the run began until the win is handled, and then read
//   the next level and at least the next stage, and change no more;
// - the win screen opens only after the win with the level's complete event sent, the
//   lose screen only after a failure or a give-up with the level's fail event sent;
// - a won level never fails: no "Level_Fail" in the log after "Level_Complete", and no lose
//   screen once the win screen has opened;
// - nothing is written to the log as an error.
// The run is over once a result screen has been open for a while (so that a failure that
// comes late still shows) or something broke: then failure() says what, with the frame and
// the game time.
class LevelInvariants {
  public:
    // Some levels count a step when its scene begins and show it on the bar when the scene
    // ends, up to two seconds later.
    static constexpr double kBarCatchUpSeconds = 3;
    // How long the watch goes on once a result screen is open: longer than any failure
    // scene a level starts before its lose screen.
    static constexpr double kWatchAfterResultSeconds = 6;

    // Starts watching the level of the play scene that the harness just started, played as
    // level `levelIndex` with "Level" and "Stage" at that index.
    LevelInvariants(ScenarioSession& session, int levelIndex);

    // Checks the frame just run; whether the run goes on.
    bool AfterFrame();

    bool broken() const { return !failure_.empty(); }
    // What broke first, with its frame and game time; empty while nothing did.
    const std::string& failure() const { return failure_; }
    bool won() const { return wonScreen_; }
    bool lost() const { return lostScreen_; }

  private:
    // Each returns what broke, or nothing.
    std::string CheckScene() const;
    std::string CheckFlags();
    std::string CheckSteps();
    std::string CheckBar();
    std::string CheckProgress();
    std::string CheckLog();
    std::string CheckResultScreens();

    // The analytics events sent since the run began.
    bool SentSinceStart(const std::string& name) const;
    std::string LevelEvent(const std::string& suffix) const;

    ScenarioSession& session_;
    int levelIndex_;
    int nextLevel_;
    Ref<LevelScript> level_;
    double startTime_;
    std::size_t eventsAtStart_;
    std::size_t logSeen_;
    int frame_ = 0;
    std::size_t completeLogged_ = 0;  // entries before "Level_Complete", once it is logged
    double resultAt_ = 0;

    bool wasWin_ = false;
    bool wasDeath_ = false;
    LevelSteps steps_;
    int goal_;
    double stepsChangedAt_;
    int barShown_ = 0;
    bool progressMoved_ = false;
    int movedLevel_ = 0;
    int movedStage_ = 0;
    bool wonScreen_ = false;
    bool lostScreen_ = false;
    std::string failure_;
};

}  // namespace ts
