#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

class Level_6_Door;

// A boy in front of ten doors dealt with in a fixed order. The step index totalSteps is
// also the index of the current door: an action whose id is not the current step is
// refused. Each accepted action plays the current door's scene (CheckSteps), lifts the
// boy a little and counts on the bar. Someone knocks every 30 s while the level runs.
// The level has no failure of its own; only the countdown's give-up ends it badly, with the
// lose screen at once.
class Level_6 : public LevelScript {
  public:
    LayerMask doorLayer;
    std::vector<Ref<Level_6_Door>> allDoors;
    Ref<Transform> boyTrans;
    std::vector<Ref<SceneObject>> onWinOnObjs;
    std::vector<Ref<SceneObject>> onWinOffObjs;
    AudioClipPtr doorKnock;
    AudioClipPtr womanAwkward;
    AudioClipPtr boyLaugh;
    AudioClipPtr openDoor;
    // One sound per step, by step index.
    std::vector<AudioClipPtr> doorClips;

    static constexpr double kKnockFirstSeconds = 3;
    static constexpr double kKnockRestSeconds = 27;
    static constexpr double kStepSeconds = 1.01;
    static constexpr double kLastStepSeconds = 2.01;
    static constexpr float kBoyRise = 0.15f;

    void OnFirstFrame() override;

    // Plays the current door's step scene and counts the step at its end.
    void CheckSteps();
    Sequence onWin() override;
    void OnFail(float wait) override;

    static void Describe(Describer<Level_6>& d);

  protected:
    // Every step lifts the boy a little.
    void OnStepCounted() override;

  private:
    Sequence KnockLoop();
    Sequence StepScene();
    Level_6_Door* CurrentDoor() const;
};

}  // namespace ts
