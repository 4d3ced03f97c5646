#pragma once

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

// What every level script Level_N shares: its members, its start step, the tap effect,
// counting steps, the win test, the common win and failure sequences and the give-up.
// A level derives from it, keeps the parts that fit and overrides the rest with its own
// numbers and scenes; its Describe starts with `LevelScript::Describe(d)`.
//
// Guards: every reaction to the player first asks UIManager::DetectInput(); isWin and
// isDeath only go from false to true, and once either is set no tap effect runs.
class LevelScript : public Script {
  public:
    Ref<Level_Timer> _Timer;
    LayerMask panelLayer;
    LayerMask objectsLayer;
    bool isWin = false;
    bool isDeath = false;
    Ref<ParticleEffect> clickFx;
    int totalSteps = 0;
    int maxTotalSteps = 10;
    // Set while a character acts; the level's companions refuse taps and drags meanwhile.
    bool isManInMovement = false;
    // The default pick-up, refused-drop and accepted-drop sounds of the draggable items.
    AudioClipPtr DragStart;
    AudioClipPtr DragEndFail;
    AudioClipPtr DragEndSuccess;

    // The idle help, for the levels that have one (see DescribeIdleHelp).
    Ref<Level_Hints> _Hints;
    float timerToHelp = 0;
    std::vector<HelpIndicatorID> helpIndicatorIDs;
    Ref<SceneObject> bubbleObj;

    // The plain start step: BeginLevel(totalSteps, maxTotalSteps).
    void OnFirstFrame() override;
    // The plain per-frame step: the tap effect.
    void OnUpdate() override;

    // Counts one step: totalSteps += 1, the bar, the win test. A step past the goal is
    // not counted, so the bar never reads more than its total.
    virtual void StepCompleted();
    // Once neither won nor dead: reaching maxTotalSteps sets isWin and starts onWin.
    virtual void CheckWinCondition();
    // The common win: the countdown is told, "Level_Complete" is logged, the win screen
    // follows after 1 s. Levels with a closing scene override it, starting with
    // MarkWinStarted() and ending with the screen.
    virtual Sequence onWin();
    // The common failure: the countdown is told, "Level_Fail" is logged, then `wait`
    // seconds and 2 s more, and the lose screen. Levels with a failure scene override it.
    virtual Sequence onDeath(float wait);
    // A failure of the level: sets isDeath and starts onDeath(wait) on the level, whoever
    // asks (a trap, a wrong drop, the give-up).
    void StartDeath(float wait);
    // The give-up of the countdown (scene data binds it to onGiveUP): StartDeath(0); the
    // wait is not used. Levels whose give-up shows the lose screen at once declare their
    // own OnFail().
    void OnFail(float wait);

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("_Timer", &LevelScript::_Timer)
            .Field("panelLayer", &LevelScript::panelLayer)
            .Field("objectsLayer", &LevelScript::objectsLayer)
            .Field("clickFx", &LevelScript::clickFx)
            .Field("maxTotalSteps", &LevelScript::maxTotalSteps)
            .Field("DragStart", &LevelScript::DragStart)
            .Field("DragEndFail", &LevelScript::DragEndFail)
            .Field("DragEndSuccess", &LevelScript::DragEndSuccess)
            .Method("StepCompleted", &LevelScript::StepCompleted)
            .Method("CheckWinCondition", &LevelScript::CheckWinCondition);
    }

    // The idle-help members as scene data, for the levels that have the help.
    template <class D>
    static void DescribeIdleHelp(Describer<D>& d) {
        d.Field("timerToHelp", &LevelScript::timerToHelp)
            .Field("helpIndicatorIDs", &LevelScript::helpIndicatorIDs)
            .Field("bubbleObj", &LevelScript::bubbleObj);
    }

  protected:
    // The start of every level: the shared tap effect of GameManager replaces clickFx and
    // the progress bar shows `current` of `total`.
    void BeginLevel(int current, int total);

    // A press that went down this frame on no collider of objectsLayer, while input is
    // allowed and the level is neither won nor dead, plays clickFx at the press point.
    void TapEffect();

    // The first steps of every win and every failure: the countdown no longer opens the
    // revive panel, and the marker goes to the log.
    void MarkWinStarted();
    void MarkDeathStarted();

    // Idle help. Start: `seconds` of allowed input before the help shows, and the hint
    // list from this level's own scene object; nothing is counted before it, so an opening
    // that starts the help at its end never shows it while it plays. Tick (every frame):
    // counts the time down while input is allowed and the level is neither won nor dead,
    // and shows the first indicator whose hint entry is not completed (and the bubble) when
    // it runs out. Restart: hides the help and counts `seconds` again, after a correct
    // action.
    void StartIdleHelp(float seconds);
    void TickIdleHelp();
    void RestartIdleHelp(float seconds);
    void HideIdleHelp();
    // Shows one record: its indicator, and the bubble with the record's bubblePicture in
    // it. A bubble with a HelpBubble but nothing to show for the record stays hidden; a
    // bubble without one is shown as the scene data made it.
    void ShowIdleHelpOf(const HelpIndicatorID& help);
    // An indicator whose step has no line in the hint list is never taken as solved.
    bool HintCompleted(int hintVal) const;

  private:
    void ShowIdleHelp();

    bool idleHelpStarted_ = false;
};

}  // namespace ts
