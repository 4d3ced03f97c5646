#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/layers.h"
#include "engine/render/sprite.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A chef, a hungry girl and a row of lobsters. Every tool dropped on the chef makes him
// handle the lobster at the serving point: a breaking tool is raised, swung down and
// cracks the shell; any other tool he turns with for a second. The lobster is gone, its
// shrimp lies on the girl's plate, a heart shows over her and the next lobster slides to
// the serving point. Ten tools win: the shrimps fly to her mouth one by one. The bomb
// cannot be picked up before five steps are done, and swung on the lobster it loses the
// level. The cigar only makes the chef smoke. After 10 s without progress the help points
// at a tool still unused.
class Level_17 : public LevelScript {
  public:
    // Kept for the scene data; the lobsters are cracked on the chef, not with a shovel.
    LayerMask shovelLayer;
    // In eating order: entry i is handled, and entry i shown, at step i.
    std::vector<Ref<SceneObject>> allLobsters;
    std::vector<Ref<SceneObject>> allShrims;
    Ref<Transform> lobsterPoint;
    Ref<SceneObject> crack_Lobster;
    Ref<SceneObject> man_Simple;
    Ref<SceneObject> man_Up;
    Ref<SceneObject> man_Rotate;
    Ref<SceneObject> man_break;
    Ref<SceneObject> man_Win;
    Ref<SceneObject> man_Cigar;
    // Put on the swing-down pose when the level is lost.
    Sprite manFailSPrite;
    Ref<SceneObject> girl_simple;
    Ref<SceneObject> girl_lose;
    Ref<SceneObject> girl_win;
    Ref<SceneObject> girl_win_After;
    Ref<SceneObject> girl_heart;
    // The girl's mouth, where the shrimps fly at the win.
    Ref<Transform> win_Point;
    AudioClipPtr eatClip;
    AudioClipPtr cigarClip;
    AudioClipPtr hungryClip;

    static constexpr float kHelpSeconds = 10;
    static constexpr double kHungerSeconds = 5;
    static constexpr double kTurnSeconds = 1;
    static constexpr double kRaiseSeconds = 0.4;
    static constexpr float kRaiseDelay = 0.2f;
    static constexpr float kRaiseTweenSeconds = 0.2f;
    static constexpr float kRaiseAngle = -20;
    static constexpr double kCrackSeconds = 0.4;
    static constexpr double kDeadlySwingSeconds = 0.4;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr double kAfterStepSeconds = 0.1;
    static constexpr double kHeartSeconds = 1;
    static constexpr int kServedLobsterOrder = -39;
    static constexpr double kSmokeSeconds = 1.5;
    static constexpr float kShrimpFlightSeconds = 0.2f;
    static constexpr double kAfterEatingSeconds = 1;
    static constexpr double kLoseSceneSeconds = 2;
    // The bomb stays put until more steps than this are done.
    static constexpr int kStepsBeforeBomb = 4;

    Level_17();

    void OnFirstFrame() override;

    // A tool reached the chef: he shows `itemInHand_1` (raised, or turning with it), then
    // for a breaking tool or the bomb `itemInHand_2` at the end of the swing.
    void ManInAction(Ref<SceneObject> itemInHand_1, Ref<SceneObject> itemInHand_2, bool isForDeath,
                     bool isBreak);
    // The cigar reached the chef: he smokes a moment; nothing is counted.
    void ManInCigar();
    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_17>& d);

  protected:
    // A step that does not win gives the help its 10 s again.
    void OnGoalNotReached() override;

  private:
    Sequence Opening();
    Sequence HandleLobster(BusyGuard busy, Ref<SceneObject> h1, Ref<SceneObject> h2,
                           bool isForDeath, bool isBreak);
    Sequence Smoke(BusyGuard busy);
    // The tool comes down: the swing-down pose with `h2` replaces the raised one with `h1`.
    void SwingDown(const Ref<SceneObject>& h1, const Ref<SceneObject>& h2);
    // The lobster is eaten: its shrimp shows, the heart too, the step counts and the next
    // lobster slides to the serving point.
    void ServeShrimp(const Ref<SceneObject>& handItem, const Ref<SceneObject>& pose);
    // The lobster (or shrimp) of step `step`, or null past the ends of the rows.
    static Ref<SceneObject> At(const std::vector<Ref<SceneObject>>& row, int step);
};

}  // namespace ts
