#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;
class Level_3_Bride;

// A man sits in front of a row of brides. Every embarrassing thing the player exposes
// about him opens a speech bubble and sends some of the brides away; after eight steps
// only one bride is left, she lifts her veil and the man is stunned. Steps run one at a
// time: each counts at its start and shows on the bar at its end. The level has no failure
// of its own: only the countdown's give-up ends it badly, with the lose screen at once.
class Level_3 : public LevelScript {
  public:
    LayerMask cakeLayer;
    LayerMask dustbinLayer;

    std::vector<Ref<Level_3_Bride>> allBrides;
    Ref<SceneObject> dialogObj;
    Ref<Level_3_Bride> finalBride;
    Ref<SceneObject> finalPose_1;
    Ref<SceneObject> finalPose_2;
    Ref<SceneObject> shoes;
    // A step's sequence is running; the next one waits for it.
    bool isStepInProgress = false;
    // The wallet is only believed once the phone has told the brides about him.
    bool isPhoneSTepComp = false;

    Ref<SceneObject> openWindow;
    Ref<SceneObject> simpleMan;
    Ref<SceneObject> shortMan;
    Ref<SceneObject> poorMan;
    Ref<SceneObject> smelledMan;
    Ref<SceneObject> simpleHand;
    Ref<SceneObject> phoneHand;
    Ref<SceneObject> phoneObjReveal;
    Ref<SceneObject> broomRevealObj;
    Ref<SceneObject> photoRevealObj;
    Ref<SceneObject> simpleCake;
    Ref<SceneObject> rotenCake;
    Ref<SceneObject> dutbin_1;
    Ref<SceneObject> dutbin_2;
    Ref<SceneObject> dutbin_1_sock;

    Ref<SceneObject> windowDialogText;
    Ref<SceneObject> phoneDialogText;
    Ref<SceneObject> shoesDialogText;
    Ref<SceneObject> walletDialogText;
    Ref<SceneObject> socksDialogText;
    Ref<SceneObject> cakeDialogText;
    Ref<SceneObject> broomDialogText;
    Ref<SceneObject> photoDialogText;

    std::vector<Ref<Level_3_Bride>> bridesToMoveOnWindowStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnPhoneStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnShoesStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnWalletStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnSocksStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOncakeStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnBroomStep;
    std::vector<Ref<Level_3_Bride>> bridesToMoveOnphotoStep;

    AudioClipPtr BridesOut;
    AudioClipPtr Message;
    AudioClipPtr WindowClip;
    AudioClipPtr phoneClip;
    AudioClipPtr ShoesClip;
    AudioClipPtr RottenClip;
    AudioClipPtr FartClip;
    AudioClipPtr BroomClip;
    AudioClipPtr dustbinClip;
    AudioClipPtr VaseClip;
    AudioClipPtr SurprisedClip;

    Level_3() { maxTotalSteps = 8; }

    void BridesOnWind();
    void onPhonePlaced();
    void onShoesRemoved();
    void onWalletPlaced();
    void onSocksPlaced();
    // The socks thrown into the dustbin: a scene of its own, not a step.
    void onSocksPlaced_1();
    void onCakePlaced();
    void onBroomPlaced();
    void onPhotoPlaced();
    void VaseSound();
    void OnFail(float wait) override;
    Sequence onWin() override;

    static void Describe(Describer<Level_3>& d);

  private:
    // What one exposure shows and hides, at its start and at its end.
    struct Exposure {
        std::vector<Ref<SceneObject>> startShown;
        std::vector<Ref<SceneObject>> startHidden;
        AudioClipPtr sound;
        const std::vector<Ref<Level_3_Bride>>* brides = nullptr;
        std::vector<Ref<SceneObject>> endHidden;
        std::vector<Ref<SceneObject>> endShown;
        bool phoneStep = false;
    };

    Sequence ExposureStep(Exposure step);
    Sequence WindowStep();
    Sequence DustbinSocks();
    void SendAway(const std::vector<Ref<Level_3_Bride>>& brides);
    // The end of a step's scene (and of the dustbin's): while the level plays, the bar
    // shows the count, the win is tested, and the next step may go.
    void EndStep();
};

}  // namespace ts
