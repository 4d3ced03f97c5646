#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A sad girl on a treasure chest sinks slowly into the sea. Every good thing dragged onto
// her (a ring buoy, a log, a dolphin...) shows under or around her, cheers her up and
// lifts the chest back to the top; then she turns sad and sinks again. Ten of them win:
// a pirate ship sails in for her. Something heavy (the rock, an anchor, a brick) takes
// her down for good. Some things only change the scene, and a gift and a cloud hide two
// of the good things until they are tapped. Five seconds in she calls for help.
class Level_35 : public LevelScript {
  public:
    // The three pictures of the girl for ChangeGirl; exactly one shows.
    static constexpr int kGirlHappy = 1;
    static constexpr int kGirlSad = 2;

    Ref<Transform> treasureTrans;
    Ref<SceneObject> girlSimple;
    Ref<SceneObject> girlHappy;
    Ref<SceneObject> girlSad;
    Ref<Transform> pirateTrans;
    Ref<SceneObject> pirateScene;
    AudioClipPtr riseClip;
    AudioClipPtr helpClip;
    AudioClipPtr winClip;
    Ref<AudioSource> bgClip;
    Ref<AudioSource> drowningClip;

    // The chest's world height: it never rises above the top and stops sinking at the
    // bottom, which fails nothing.
    static constexpr float kTopY = -0.5f;
    static constexpr float kBottomY = -1.5f;
    static constexpr float kSinkPerSecond = 0.2f;
    static constexpr double kHelpAfterSeconds = 5;
    // A good thing: shown, then the chest rises, then she holds a moment.
    static constexpr double kShowSeconds = 0.25;
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr double kHoldSeconds = 0.25;
    // A heavy thing: the rock pulls her down at once, anything else after a while.
    static constexpr double kRockSeconds = 0.25;
    static constexpr double kHeavySeconds = 2;
    static constexpr float kDrownedY = -10;
    static constexpr float kDrownSeconds = 3;
    static constexpr float kPirateShift = 2.5f;
    static constexpr float kPirateSeconds = 1;
    static constexpr double kPirateLeadSeconds = 1.25;
    static constexpr double kPirateSceneSeconds = 1.5;

    void OnFirstFrame() override;
    void OnUpdate() override;

    // Type kGirlHappy or kGirlSad shows that picture, anything else the plain one.
    void ChangeGirl(int type);
    // The scene of a thing dropped on her, unless the level is over; the hint step is the
    // thing's own to report.
    void GirlInAction(const Ref<SceneObject>& itemInScene, bool isForDeath, bool isDeathRock,
                      int myHintNumberValue);

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_35>& d);

  private:
    Sequence Opening();
    Sequence _GirlInAction(BusyGuard busy, Ref<SceneObject> itemInScene, bool isForDeath,
                           bool isDeathRock);
    Sequence GoodItemScene(BusyGuard busy, Ref<SceneObject> itemInScene);
    Sequence HeavyItemScene(BusyGuard busy, Ref<SceneObject> itemInScene, bool isDeathRock);
    void Sink(float seconds);
    // The sea and the drowning sound go quiet for the end, whatever plays them later.
    void SilenceSea();
};

}  // namespace ts
