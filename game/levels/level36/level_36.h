#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"
#include "game/levels/level36/level_36_maid.h"
#include "game/levels/level36/level_36_question.h"

namespace ts {

template <class T>
class Describer;

// A necklace is gone, and one of the maids in the row took it. The dialogue box asks ten
// questions about the thief, one after the other; each is answered by one item of the room,
// tapped or dragged onto its place. The item's clue shows a telling picture on the maids,
// the maids it clears walk out, and the next question comes. After the tenth the thief is
// left, the necklace drops from her to the floor, and the win picture follows. Which item
// answers which question, which clue it shows and whom it clears is scene data: the item's
// onComplete calls one of the clue operations, and only the current question's item is open.
// The level itself plays no sound and fails only by giving up.
class Level_36 : public LevelScript {
  public:
    Ref<SceneObject> dialogue;
    Ref<SceneObject> winScene;
    std::vector<Level_36_Question> allQuesions;
    std::vector<Ref<Level_36_Maid>> allMaids;
    std::vector<Ref<SceneObject>> allEyes;
    Ref<SceneObject> ScannerBlackImg;
    Ref<SceneObject> finalThief;
    Ref<Transform> floorNecklace;

    static constexpr double kFirstQuestionSeconds = 2;
    static constexpr double kQuestionGoneSeconds = 2;
    static constexpr double kWalkOutSeconds = 2;
    static constexpr double kNextQuestionSeconds = 0.5;
    static constexpr float kNecklaceRise = 0.5f;
    static constexpr float kNecklaceRiseSeconds = 0.25f;
    static constexpr float kNecklaceJumpHeight = 2;
    static constexpr float kNecklaceJumpSeconds = 1;
    static constexpr double kThiefShownSeconds = 1.5;
    static constexpr double kWinSceneSeconds = 1.5;

    void OnFirstFrame() override;

    // The clue operations, called by the answering item's onComplete. Each changes the
    // pictures of the maids for the current question, then acts the clue out (InAction).
    void OnPimpleComplete();
    void OnBagComplete();
    void OnFootComplete();
    void OnCashComplete();
    void OnWindowComplete();
    void OnRulerComplete();
    void OnScannerComplete();

    // Acts the current clue out (_InAction) unless the level has ended.
    void InAction();
    // The current question's text and the dialogue box show, and its item opens.
    void ShowQuestion();

    Sequence onWin() override;

    static void Describe(Describer<Level_36>& d);

  protected:
    void OnGoalNotReached() override { ShowQuestion(); }

  private:
    using Pictures = std::initializer_list<Level_36_Maid::Picture>;

    Sequence Opening();
    Sequence _InAction(BusyGuard busy);
    // The question at totalSteps; null, with the fault logged, when scene data has none.
    const Level_36_Question* CurrentQuestion() const;
    // The maids the current answer clears show `cleared`, the other suspects `suspects`; an
    // empty list leaves them as they are.
    void ShowClue(Pictures cleared, Pictures suspects);
    void DropNecklace(Level_36_Maid& thief);
};

}  // namespace ts
