#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "game/core/hint_step.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

class Level_8_Student;

// A classroom where the students want out. Every step sends one student away: an item
// dropped on a student, or a tap on something in the room (which takes the first student
// still seated). The step shows a reaction of the teacher or a funny face on the student,
// a speech bubble above the student, and the student flashes and vanishes; the step counts
// 2 s later. Any step may come in any order. After 5 s without progress a pointer shows
// the first unsolved hint; for a hint of two actions it moves from the first action to the
// second once the first is done. The level cannot be lost by playing, only by giving up
// when the countdown runs out, with the lose screen at once.
class Level_8 : public LevelScript {
  public:
    // The pointers of one hint: entry 0 at its (first) action, entry 1 at the second action
    // of a two-action hint, entry 2 a picture that stays on while the first action is open.
    struct HelpIndicator {
        std::vector<Ref<SceneObject>> allIndicators;

        static void Describe(Describer<HelpIndicator>& d);
    };

    LayerMask doorLayer;
    // Holds the speech bubbles; moves above the student of each step.
    Ref<SceneObject> dialogueParent;
    // In the order a tap step picks its student.
    std::vector<Ref<Level_8_Student>> allStudents;
    // The students' drop colliders, on only while an item is held.
    std::vector<Ref<BoxCollider2D>> allPanels;
    // Entry s is the bubble of step number s.
    std::vector<Ref<SceneObject>> allDialogues;
    // 0 the teacher as usual, 1 to 3 her reactions.
    std::vector<Ref<SceneObject>> allTeachers;
    AudioClipPtr StudentDisAppear;
    // The tap targets' sound unless they have their own.
    AudioClipPtr clickClip;
    AudioClipPtr helpUsClip;
    // One per hint, in hint order.
    std::vector<HelpIndicator> allHelpIndicators;
    // The hint under help needs two actions, and the first of them is done.
    bool isDoubleStep = false;
    bool isFirstStepComplete = false;
    int currentHelp = kNoHintStep;
    // What the step under way hides when it counts.
    std::vector<Ref<SceneObject>> myActions;

    static constexpr float kHelpSeconds = 5;
    static constexpr double kOpeningSeconds = 5;
    static constexpr double kCountSeconds = 2;
    static constexpr float kBubbleRise = 1.75f;
    static constexpr float kVanishWaitSeconds = 1;

    void OnFirstFrame() override;
    void OnUpdate() override;

    void ON_OFF_Panels(bool val);
    // A step of number stepNum sends `student` away; offObj go off when it counts.
    void CheckStep(int stepNum, Level_8_Student* student,
                   const std::vector<Ref<SceneObject>>& offObj, int hintNum);
    // The first student of allStudents still seated, or null.
    Level_8_Student* GetRandomAvailableStudent() const;
    // A tap target's first action of a two-action hint was done.
    void FirstActionDone(int hintNum);

    Sequence onWin() override;
    void OnFail(float wait) override;

    static void Describe(Describer<Level_8>& d);

  private:
    Sequence Opening();
    void ShowHelp();
    void HideHelp();
    void ChangeTeacher(int type);
    void ShowReaction(int stepNum, Level_8_Student& student);
    void ShowBubble(int stepNum, const Level_8_Student& student);
    void OffObjects();
};

}  // namespace ts
