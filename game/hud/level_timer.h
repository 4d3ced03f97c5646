#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

class Image;
class Text;

// The level's countdown. It borrows the dial of the HUD, fills it with a short count-up, then takes
// one second off every second in which no blocking panel is open. At zero, unless the level has
// ended, the HUD offers a revive; declining runs `onGiveUP`.
class Level_Timer : public Script {
  public:
    // What a revive gives, in seconds.
    static constexpr int kReviveSeconds = 60;
    // The tick at which the countdown sound plays.
    static constexpr int kWarningSeconds = 2;

    bool useTimerInThisLevel = true;
    Ref<SceneObject> timerObjUI;
    Ref<Image> fillBar;
    Ref<Text> timerText;
    int timerTime = 120;
    int maxTime = 0;
    bool isLevelFinished = false;
    SceneEvent onGiveUP;
    int extraAddedTime = 0;
    int t = 0;
    bool start = false;

    void OnFirstFrame() override;
    void OnUpdate() override;

    // The countdown from `timerTime` down to zero.
    Sequence CheckTimer();
    void Revive();
    void GiveUP();
    static std::string ConvertSecondsToMinutesAndSeconds(int totalSeconds);

    static void Describe(Describer<Level_Timer>& d);

  private:
    Sequence StartTimer();
    // Starts CheckTimer, ending a countdown that still runs: two at once would count twice as fast.
    void StartCountdown();
    void ShowFill(float amount);
    void ShowTime(int seconds);

    SequenceHandle countdown_;
};

}  // namespace ts
