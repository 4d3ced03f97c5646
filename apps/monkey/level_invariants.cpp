/*
 * Holds a level under random play to a set of rules, frame by frame. The constructor records a
 * baseline (goal, time, counts of events and log entries), and AfterFrame then runs the checks in
 * a fixed order and keeps the first break in failure_. The checks share state: CheckSteps
 * refreshes the count and the time that CheckBar reads, and CheckProgress sets the flag that
 * CheckResultScreens needs. Build the object once the level has started, and call AfterFrame once
 * a frame.
 */
#include "apps/monkey/level_invariants.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "apps/scenario/scenario_session.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "game/core/game_manager.h"
#include "game/core/level_script.h"
#include "game/hud/ui_manager.h"

namespace ts {

namespace {

// What a check found, as one line.
template <class... Parts>
std::string Broke(const Parts&... parts) {
    // The fold streams the parts in order, so text and numbers mix freely; doubles get the
    // stream's six significant digits, 12.3456789 giving 12.3457.
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// An empty reference counts as not shown.
bool Shown(const Ref<SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// Null when the manager, the level object or the script is missing; CheckScene reports that on the
// first frame.
LevelScript* LevelOf() {
    GameManager* host = GameManager::Instance();
    SceneObject* made = host ? host->levelObj.get() : nullptr;
    return made ? made->GetComponentInChildren<LevelScript>(true) : nullptr;
}

// Wraps after the last level: with 10 names, 3 gives 4 and 9 gives 0. The count test avoids a
// modulo by zero. The GameManager must exist by now.
int NextLevelIndex(int levelIndex) {
    int count = static_cast<int>(GameManager::Instance()->levelsNames.size());
    return count > 0 ? (levelIndex + 1) % count : 0;
}

}  // namespace

// Members initialise in the order the class declares them, so startTime_ must stay declared ahead
// of stepsChangedAt_, which copies it. The event and log counts mark where this run begins, so
// what the prelude caused is not held against the level.
LevelInvariants::LevelInvariants(ScenarioSession& session, int levelIndex)
    : session_(session),
      levelIndex_(levelIndex),
      nextLevel_(NextLevelIndex(levelIndex)),
      level_(LevelOf()),
      startTime_(session.engine().time()),
      eventsAtStart_(session.SentEvents().value_or(std::vector<std::string>{}).size()),
      logSeen_(session.log().Entries().size()),
      stepsChangedAt_(startTime_) {
    // Without a level the steps stay 0 of 0, and CheckScene ends the run before they are compared.
    if (level_) steps_ = StepsOf(*level_);
    goal_ = steps_.goal;
}

// Once something broke, later calls return false at once, so failure_ keeps the first cause and
// its frame.
bool LevelInvariants::AfterFrame() {
    if (broken()) return false;
    ++frame_;
    std::string broke = CheckScene();
    // The order matters. CheckScene has already ruled out a null level_, which the others
    // dereference; CheckSteps must precede CheckBar, and CheckProgress must precede
    // CheckResultScreens. A check runs only while nothing broke.
    for (auto check : {&LevelInvariants::CheckFlags, &LevelInvariants::CheckSteps,
                       &LevelInvariants::CheckBar, &LevelInvariants::CheckProgress,
                       &LevelInvariants::CheckLog, &LevelInvariants::CheckResultScreens})
        if (broke.empty()) broke = (this->*check)();
    if (!broke.empty()) {
        failure_ = Broke("frame ", frame_, " of the run (", session_.engine().time() - startTime_,
                         " s): ", broke);
        return false;
    }
    // With a result screen first seen at 20 s, the run goes on while the time is below 26 s.
    if (!wonScreen_ && !lostScreen_) return true;
    return session_.engine().time() - resultAt_ < kWatchAfterResultSeconds;
}

std::string LevelInvariants::CheckScene() const {
    if (!level_) return "the level script is gone";
    if (session_.engine().IsSceneLoadPending()) return "a scene load was asked for";
    return {};
}

// Compares the state at the end of this frame with the last one, so a flag set and cleared within
// one frame goes unseen.
std::string LevelInvariants::CheckFlags() {
    bool win = level_->isWin;
    bool death = level_->isDeath;
    if (wasWin_ && !win) return "isWin went back to false";
    if (wasDeath_ && !death) return "isDeath went back to false";
    if (win && death) return "isWin and isDeath are both set";
    wasWin_ = win;
    wasDeath_ = death;
    return {};
}

std::string LevelInvariants::CheckSteps() {
    LevelSteps now = StepsOf(*level_);
    if (now.goal != goal_) return Broke("the goal changed from ", goal_, " to ", now.goal);
    // The count may jump by several, 2 to 4 of 5, but 4 to 3 breaks the run.
    if (now.done < steps_.done)
        return Broke("the steps went back from ", steps_.done, " to ", now.done);
    if (now.done > goal_) return Broke("the steps (", now.done, ") passed the goal (", goal_, ")");
    // Each change restarts the time the bar has to catch up.
    if (now.done != steps_.done) stepsChangedAt_ = session_.engine().time();
    steps_ = now;
    return {};
}

std::string LevelInvariants::CheckBar() {
    const UIManager& hud = *UIManager::Instance();
    // A hidden bar is skipped but barShown_ is kept: a bar that hides at 3 and returns at 2 has
    // gone back.
    if (!Shown(hud.barObj) || !hud.barText) return {};
    const std::string& label = hud.barText->text;
    int shown = 0;
    int total = 0;
    // Both numbers must convert: "3 / 5" gives 2, "3 /" only 1. Blanks in the format also match no
    // blank, so "3/5" reads the same.
    if (std::sscanf(label.c_str(), "%d / %d", &shown, &total) != 2)
        return Broke("the progress bar reads \"", label, "\"");
    if (total != goal_) return Broke("the progress bar reads \"", label, "\" of a goal of ", goal_);
    if (shown > steps_.done)
        return Broke("the progress bar reads \"", label, "\" with ", steps_.done, " steps done");
    if (shown < barShown_)
        return Broke("the progress bar went back to \"", label, "\" from ", barShown_);
    barShown_ = shown;
    bool running = !level_->isWin && !level_->isDeath;
    double since = session_.engine().time() - stepsChangedAt_;
    // If step 4 was counted at 10 s and the bar still reads 3, that holds up to 13 s and breaks
    // after it. A win or a death lifts the deadline.
    if (running && shown != steps_.done && since > kBarCatchUpSeconds)
        return Broke("the progress bar still reads \"", label, "\" ", since, " s after step ",
                     steps_.done);
    return {};
}

std::string LevelInvariants::CheckProgress() {
    int level = Prefs::GetInt("Level");
    int stage = Prefs::GetInt("Stage");
    if (progressMoved_) {
        if (level != movedLevel_ || stage != movedStage_)
            return Broke("\"Level\" and \"Stage\" changed again after the win, to ", level, " and ",
                         stage);
        return {};
    }
    // Also covers the frames between isWin being set and the progress being written, which are
    // allowed.
    if (level == levelIndex_ && stage == levelIndex_) return {};
    if (!level_->isWin)
        return Broke("\"Level\" and \"Stage\" became ", level, " and ", stage, " without a win");
    // For index 3 of 10 levels, "Level" must be 4 and "Stage" at least 4; for index 9, "Level"
    // wraps to 0 while "Stage" must reach 10.
    if (level != nextLevel_ || stage < levelIndex_ + 1)
        return Broke("the win made \"Level\" ", level, " and \"Stage\" ", stage);
    if (!SentSinceStart(LevelEvent("_comp")))
        return Broke("the win moved the progress without the event ", LevelEvent("_comp"));
    // From here on the values just seen are the reference, and later frames only compare with
    // them.
    progressMoved_ = true;
    movedLevel_ = level;
    movedStage_ = stage;
    return {};
}

// logSeen_ carries over between frames, so each entry is read once. This relies on the log only
// growing during a run.
std::string LevelInvariants::CheckLog() {
    const std::vector<LogEntry>& entries = session_.log().Entries();
    for (; logSeen_ < entries.size(); ++logSeen_) {
        const LogEntry& entry = entries[logSeen_];
        if (entry.level == LogLevel::Error)
            return Broke("the log has the error \"", entry.message, "\"");
        // Stored as index plus one, so that 0 can mean "not logged yet" even when the message is
        // the very first entry.
        if (entry.message == "Level_Complete" && !completeLogged_) completeLogged_ = logSeen_ + 1;
        if (entry.message == "Level_Fail" && completeLogged_)
            return "\"Level_Fail\" was logged after \"Level_Complete\"";
    }
    return {};
}

std::string LevelInvariants::CheckResultScreens() {
    const UIManager& hud = *UIManager::Instance();
    bool win = Shown(hud.winScreen);
    bool lose = Shown(hud.loseScreen);
    if (win && lose) return "the win and the lose screens are both open";
    if (lose && wonScreen_) return "the lose screen opened after the win screen";
    if (win && !wonScreen_) {
        if (!level_->isWin) return "the win screen opened without isWin";
        // CheckProgress has already run this frame, so progress that moved in the same frame as
        // the screen opened counts.
        if (!progressMoved_) return "the win screen opened before the progress moved";
        wonScreen_ = true;
        // A win screen may follow a lose screen that has closed; the watch time then still counts
        // from the lose screen.
        if (!lostScreen_) resultAt_ = session_.engine().time();
    }
    if (lose && !lostScreen_) {
        bool gaveUp = SentSinceStart(LevelEvent("_out_of_time_cross"));
        if (!level_->isDeath && !gaveUp)
            return "the lose screen opened without isDeath or a give-up";
        if (!SentSinceStart(LevelEvent("_fail")))
            return Broke("the lose screen opened without the event ", LevelEvent("_fail"));
        lostScreen_ = true;
        // No test for an earlier win is needed, as a lose screen after a win screen has already
        // returned above.
        resultAt_ = session_.engine().time();
    }
    return {};
}

// The min keeps the start within the list should it now be shorter than at the start of the run.
bool LevelInvariants::SentSinceStart(const std::string& name) const {
    std::vector<std::string> events = session_.SentEvents().value_or(std::vector<std::string>{});
    return std::find(events.begin() + static_cast<long>(std::min(eventsAtStart_, events.size())),
                     events.end(), name) != events.end();
}

// The index goes in as it is, counted from zero: index 3 with "_comp" gives "lvl_3_comp".
std::string LevelInvariants::LevelEvent(const std::string& suffix) const {
    return "lvl_" + std::to_string(levelIndex_) + suffix;
}

}  // namespace ts
