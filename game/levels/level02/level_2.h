#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/render/particle_effect.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// Two girls blow a caterpillar at each other. After the opening volleys the player drops
// things from the room on the left girl; each one makes her blow once more and pushes the
// caterpillar towards the other girl, who is beaten at the last blow. Traps (a thing, a
// locker) stay shut until the seventh blow; using a trap thing fails the level. The level
// counts blows instead of steps; its give-up shows the lose screen at once.
class Level_2 : public LevelScript {
  public:
    Level_2();

    Ref<ParticleEffect> blowFxRender;
    Ref<SceneObject> myGirlSimple;
    Ref<SceneObject> myGirlBlow;
    Ref<SceneObject> myGirlFail_1;
    Ref<SceneObject> myGirlFail_2;
    Ref<SceneObject> myGirlWin;
    Ref<SceneObject> otherGirlSimple;
    Ref<SceneObject> otherGirlFail;
    Ref<SceneObject> secondGirlHelp;
    Ref<Transform> caterPillar;

    int blowSteps = 0;
    int totalBlowSteps = 11;
    float timeForBlow = 1;

    AudioClipPtr ughClip;
    AudioClipPtr helpClip;
    AudioClipPtr blowClip;

    // The blow count at which traps start to react.
    static constexpr int kFirstTrapBlow = 7;

    void OnFirstFrame() override;

    // An accepted thing: one more blow (traps count too), shown with `blowObj`.
    void BlowEffect(Ref<SceneObject> blowObj, bool isDeathObj);
    void OnFail(float wait) override;

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    // Whether a trap may be used now.
    bool TrapsOpen() const { return blowSteps >= kFirstTrapBlow; }

    static void Describe(Describer<Level_2>& d);

  protected:
    // A blow that does not beat her lets the help count again from 5 s.
    void OnGoalNotReached() override;
    // The other girl is beaten.
    void BeforeWin() override;

  private:
    Sequence Opening();
    Sequence _blow(Ref<SceneObject> blowObj, bool isDeathObj);
    void HideCaterpillar();
};

}  // namespace ts
