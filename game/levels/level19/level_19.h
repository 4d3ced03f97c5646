#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/render/text.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A boy and a girl in three scenes. In the first their new home gets two things put in
// place while they talk; then the player serves them: each item handed to the boy or the
// girl (or the pump for her flat car) sends that one out of the picture and back with it,
// a face showing how it went and the line spoken, subtitled at the bottom. The pan brings
// the boy's mother in, the grocery bags the kid: each visit is a step of its own. The tenth
// step shows the two of them in love. While anyone acts the level is busy and takes no
// drag or tap; the only failure is the countdown's give-up.
class Level_19 : public LevelScript {
  public:
    Ref<SceneObject> girlDialogue;
    Ref<SceneObject> boyDialogue;
    Ref<SceneObject> Scene_1;
    Ref<SceneObject> Scene_2;
    Ref<SceneObject> Scene_3;

    Ref<Transform> boyTrans;
    Ref<SceneObject> idleBoy;
    Ref<SceneObject> itemBoy;
    Ref<SceneObject> mouthExpCook;
    Ref<SceneObject> mouthExpMotherScold;
    Ref<SceneObject> mouthExpMotherOther;
    Ref<SceneObject> kidObj;
    Ref<SceneObject> motherObj;
    Ref<SceneObject> item_Pan;
    Ref<SceneObject> item_Grocery;

    Ref<Transform> girlTrans;
    Ref<SceneObject> idleGirl;
    Ref<SceneObject> itemGirl_Bill_Phone;
    Ref<SceneObject> itemGirl_Other;
    Ref<SceneObject> mouthExp_1;
    Ref<SceneObject> mouthExp_2;
    Ref<SceneObject> mouthExp_3;
    Ref<SceneObject> item_Bill;
    Ref<SceneObject> item_Phone;
    Ref<SceneObject> item_Pump;
    Ref<SceneObject> flatCar;
    Ref<SceneObject> unflatCar;

    AudioClipPtr loveClip;
    // One line per hint step, by its number; the kid's and the mother's lines at the end.
    // A clip's name is the subtitle shown while it plays.
    std::vector<AudioClipPtr> voiceOvers;
    AudioClipPtr girlDialogueClip;
    AudioClipPtr boyDialogueClip;
    Ref<Text> bottomDialogueText;

    static constexpr int kKidLine = 12;
    static constexpr int kMotherLine = 13;
    static constexpr int kFirstSceneSteps = 2;

    static constexpr double kBubbleDelaySeconds = 0.5;
    static constexpr double kBoyLineSeconds = 3;
    static constexpr double kGirlLineSeconds = 2.5;
    static constexpr double kSubtitleSeconds = 2;
    static constexpr double kChangeSceneSeconds = 2.5;
    static constexpr double kTakeItemSeconds = 0.25;
    static constexpr double kPumpDelaySeconds = 0.25;
    static constexpr double kAwaySeconds = 1.5;
    static constexpr double kFaceSeconds = 1.5;
    static constexpr double kAfterLineSeconds = 0.5;
    static constexpr double kVisitorArrivesSeconds = 1;
    static constexpr double kVisitorSpeaksSeconds = 1;
    static constexpr double kVisitorLeavesSeconds = 0.5;
    static constexpr double kScoldSeconds = 1.5;
    static constexpr double kScoldRestSeconds = 0.5;
    static constexpr double kWinDelaySeconds = 0.5;
    static constexpr double kLoveSeconds = 3;
    // How far a character goes aside (out of the picture) and the time of one way.
    static constexpr float kAsideDistance = 8;
    static constexpr float kAsideLegSeconds = 1.5f;
    static constexpr float kVisitorWalkSeconds = 1;

    void OnFirstFrame() override;

    // An item was handed to the boy / the girl, the car was tapped: that one's sequence
    // runs with the level busy. Nothing happens once the level is won or dead.
    void ManInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue);
    void GirlInAction(Ref<SceneObject> itemInHand_1, int myHintNumberValue);
    void CarInAction(int myHintNumberValue);
    // A thing put in place in the first scene counts at once; the second of them turns to
    // the second scene a moment later. It neither makes the level busy nor tests the win.
    void CheckScene_1(int myHintNumberValue);

    Sequence onWin() override;

    static void Describe(Describer<Level_19>& d);

  private:
    Sequence Opening();
    Sequence BoySequence(BusyGuard busy, Ref<SceneObject> inHand, int line);
    Sequence Visit(BusyGuard busy, Ref<SceneObject> visitor, int line, Ref<SceneObject> boyFace);
    Sequence GirlSequence(BusyGuard busy, Ref<SceneObject> inHand, int line);
    Sequence CarSequence(BusyGuard busy, int line);
    Sequence SubtitleFor(std::string text);

    void _ChangeScene();
    // Plays voice line `line` and shows its name as the subtitle.
    void SayLine(int line);
    void ShowDialogueBottom(std::string text);
    // Goes out of the picture along x and comes back.
    static void GoAsideAndBack(const Ref<Transform>& who, float distance);
    // The girl's face rotates with the steps done.
    const Ref<SceneObject>& GirlFace() const;
    void HideGirlFaces();
    // Frees the level after a character's sequence, unless it was the last step.
    void EndAction(BusyGuard& busy);

    bool doMotherAction = false;
    bool doKidAction = false;
    SequenceHandle subtitle_;
};

}  // namespace ts
