#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/layers.h"
#include "engine/render/particle_effect.h"
#include "game/core/help_indicator_id.h"
#include "game/hud/level_hints.h"
#include "game/hud/level_timer.h"

namespace ts {

// The level kit: what every level script Level_N shares, so that a level writes only its
// own scenes, numbers and guards. A level derives from LevelScript, starts its Describe with
// `LevelScript::Describe(d)` (and `LevelScript::DescribeIdleHelp(d)` when it has the idle
// help), and talks to the rest of the game through this class alone, never to the HUD.
//
// Scene data. A level's root object writes its scripts as
//     {"include": "Levels/Kit/Level", "type": "Level_7", ...its own fields...},
//     {"type": "Level_Hints", "keyPreName": "l7_", "allHints": [...]}
// The kit template (assets/resources/Levels/Kit/Level.json) gives the level script its
// common fields (panelLayer "Panel", objectsLayer "Objects", the three drag sounds; a field
// written beside the include replaces the kit's) and puts the countdown Level_Timer beside
// it, whose give-up calls "LevelScript.OnFail" with 0. `_Timer` is left out: it is the
// Level_Timer on the level's own object. The companions' `level` is left out too: each
// finds the nearest level script of its type above it (see level_companion.h).
//
// The frame. OnFirstFrame is BeginLevel(): the shared tap effect and the bar. OnUpdate does
// nothing once the level is won or dead; before that it ticks the idle help (once started)
// and plays the tap effect. A level with an opening of its own overrides OnFirstFrame and
// calls BeginLevel() where its opening shows the bar.
//
// Steps. The counter is totalSteps of maxTotalSteps, or the level's own (CountStepsWith).
//     StepCompleted()      the common form: CountStep, OnStepCounted, ShowProgress,
//                          CheckWinCondition. Scene events call it too.
//     CountStep()          one more step done; never past the goal.
//     ShowProgress()       the bar shows the count.
//     CheckWinCondition()  once neither won nor dead: at the goal the win starts, else
//                          OnGoalNotReached.
// A level that splits these (counts at a step's start, shows the bar at its end, tests the
// win from a drop target) calls each where its rules do. The win start, in this order:
// isWin; BeforeWin; the countdown told (isLevelFinished, so it no longer offers a revive);
// "Level_Complete" logged (unless logsWin is off: level 1 writes none); onWin started.
//
// The end. onWin is the level's closing scene, ending with ShowWin(wait); the plain form
// shows the win screen after 1 s. A failure comes in one of two shapes:
//     FailAtOnce()          isDeath; the lose screen at once.
//     FailAfterScene(wait)  isDeath; the countdown told; "Level_Fail" logged; onDeath(wait),
//                           the failure scene, ending with ShowLose(0); the plain form
//                           waits `wait` and 2 s more.
// A trap, a wrong drop or a forbidden order calls one of them (a scene that plays before the
// failure may set isDeath itself first, so nothing else reacts meanwhile). Once won, neither
// does anything, and only the first failure of a play counts; once failed, nothing wins.
// OnFail(wait) is the give-up: the plain form is FailAfterScene(0), the wait unused; a level whose
// give-up shows the lose screen at once overrides it with FailAtOnce(), and level 1 (which has no
// failure of its own and never sets isDeath) with ShowLose(0).
//
// Guards. Every reaction to the player first asks InputAllowed() (no blocking panel open).
// isWin and isDeath only go from false to true; IsPlaying() is neither; IsBusy() is
// isManInMovement, a character acting (see busy_guard.h); IsIdle() is playing and not busy.
// Each reaction takes the guards the level's rules give it.
//
// Idle help (levels with timerToHelp): StartIdleHelp(seconds) takes the hint list from the
// level's own object and starts counting; from then on, while the level is neither won nor
// dead and input is allowed, the count goes down by the frame time while above 0, and while
// it is at or below 0 the help is looked at again every frame: the first record of
// helpIndicatorIDs that IdleHelpQualifies (its hint entry not yet completed) shows its
// indicator, with bubbleObj showing what it asks for. A record solved some other way gives
// way to the next one, the last one to none. RestartIdleHelp(seconds) hides the help and
// counts again, after a correct action.
//
// The rest of the kit, each in its own header of game/core:
//     DraggableItem<Level_N>, TapTarget<Level_N>, DropTarget<Level_N>   the usual companions
//     LevelCompanion<Level_N>   any other companion: a script with its `level`
//     ReportHintStep(n)         a correct action solved hint step n (hint_step.h)
//     PlayLevelSound(clip)      every level sound, with the vibration pulse (level_sound.h)
//     SetActive(ref, on), SetAllActive(refs, on)   references that may be empty or gone
//     BlinkLoop(allEyes)        the endless blink of closed-eye overlays (blink_loop.h)
//     BusyGuard::Begin(level)   holds isManInMovement through a character's action
// and in the engine's sequences: WaitUntil(pred, 0.1) / WaitWhile(pred, 0.1) for what a
// level looks at every so often, and `co_await tween` to go on when a tween has landed.
class LevelScript : public Script {
  public:
    LevelScript();

    // Scene data (see the kit template).
    Ref<Level_Timer> _Timer;
    LayerMask panelLayer;
    LayerMask objectsLayer;
    Ref<ParticleEffect> clickFx;
    int maxTotalSteps = 10;
    // The default pick-up, refused-drop and accepted-drop sounds of the draggable items.
    AudioClipPtr DragStart;
    AudioClipPtr DragEndFail;
    AudioClipPtr DragEndSuccess;
    // The idle help, for the levels that have one (DescribeIdleHelp).
    float timerToHelp = 0;
    std::vector<HelpIndicatorID> helpIndicatorIDs;
    Ref<SceneObject> bubbleObj;

    // State.
    bool isWin = false;
    bool isDeath = false;
    int totalSteps = 0;
    // A character is acting: the level's companions refuse taps and drags meanwhile.
    bool isManInMovement = false;
    Ref<Level_Hints> _Hints;

    void OnFirstFrame() override;
    void OnUpdate() override;

    // --- steps ---
    void StepCompleted();
    void CountStep();
    void ShowProgress();
    void CheckWinCondition();
    int StepsDone() const { return *stepsDone_; }
    int StepsNeeded() const { return *stepsNeeded_; }

    // --- the end ---
    virtual Sequence onWin();
    virtual Sequence onDeath(float wait);
    virtual void OnFail(float wait);
    void FailAtOnce();
    void FailAfterScene(float wait);
    // The HUD's win and lose sequences, which end the level with their screens after `wait`.
    void ShowWin(float wait);
    void ShowLose(float wait);

    // --- guards ---
    static bool InputAllowed();
    bool IsPlaying() const { return !isWin && !isDeath; }
    bool IsBusy() const { return isManInMovement; }
    bool IsIdle() const { return IsPlaying() && !IsBusy(); }

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("_Timer", &LevelScript::_Timer)
            .Required()
            .FoundAbove()
            .Field("panelLayer", &LevelScript::panelLayer)
            .Field("objectsLayer", &LevelScript::objectsLayer)
            .Field("clickFx", &LevelScript::clickFx)
            .Field("maxTotalSteps", &LevelScript::maxTotalSteps)
            .Field("DragStart", &LevelScript::DragStart)
            .Field("DragEndFail", &LevelScript::DragEndFail)
            .Field("DragEndSuccess", &LevelScript::DragEndSuccess)
            .Method("StepCompleted", &LevelScript::StepCompleted)
            .Method("CheckWinCondition", &LevelScript::CheckWinCondition)
            .Method("OnFail", &LevelScript::OnFail);
    }

    // The idle-help members as scene data, for the levels that have the help.
    template <class D>
    static void DescribeIdleHelp(Describer<D>& d) {
        d.Field("timerToHelp", &LevelScript::timerToHelp)
            .Field("helpIndicatorIDs", &LevelScript::helpIndicatorIDs)
            .Field("bubbleObj", &LevelScript::bubbleObj);
    }

  protected:
    // Levels 1 and 2 count their own kind of step (rope pieces, blows): from the
    // constructor on, the bar and the win test read these instead of totalSteps and
    // maxTotalSteps.
    void CountStepsWith(int& done, const int& needed);

    // The start of every level: the shared tap effect of GameManager replaces clickFx and
    // the bar shows the count.
    void BeginLevel();
    // A press that went down this frame on no collider of objectsLayer, while input is
    // allowed and the level is neither won nor dead, plays clickFx at the press point.
    void TapEffect();

    // After StepCompleted counted, before the bar and the win test (a character moved on).
    virtual void OnStepCounted() {}
    // The win test ran while playing and the goal is not reached yet (a help timer restarts).
    virtual void OnGoalNotReached() {}
    // The goal is reached: isWin is set, the countdown not told yet, onWin not started.
    virtual void BeforeWin() {}
    // Off for a level whose win writes no "Level_Complete".
    bool logsWin = true;

    // Idle help (see the class comment). Nothing is counted before StartIdleHelp, so an
    // opening that starts the help at its end never shows it while it plays. TickIdleHelp
    // is true in the frame the count runs out.
    void StartIdleHelp(float seconds);
    bool TickIdleHelp();
    void RestartIdleHelp(float seconds);
    void HideIdleHelp();
    // Whether record `index` of helpIndicatorIDs may show now: its hint entry is not yet
    // completed. A level with more conditions (a tool still unused) overrides it.
    virtual bool IdleHelpQualifies(std::size_t index) const;
    // An indicator whose step has no line in the hint list is never taken as solved.
    bool HintCompleted(int hintVal) const;

  private:
    void StartWin();
    // Whether a failure may start now, marking it started: never once the level is won (a
    // tap landing just after the winning step) and only once per play.
    bool StartsFailure();
    void ShowIdleHelp();
    // Its indicator, and the bubble with the record's bubblePicture in it. A bubble with a
    // HelpBubble but nothing to show for the record is hidden; a bubble without one is shown
    // as the scene data made it.
    void ShowIdleHelpOf(const HelpIndicatorID& help);

    int* stepsDone_;
    const int* stepsNeeded_;
    bool idleHelpStarted_ = false;
    bool failStarted_ = false;
    // The record the help shows, or -1.
    int shownHelp_ = -1;
};

}  // namespace ts
