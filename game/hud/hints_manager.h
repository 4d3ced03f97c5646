#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;

class HintText;
class Level_Hints;
class SpriteMask;
class Text;

// The hint wallet (preferences "Hints") and the buttons that spend it: one hint shows the next
// unsolved line of the level, a rewarded video shows them all.
class HintsManager : public AbstractSingleton<HintsManager> {
  public:
    std::vector<Ref<Text>> allHintsText;
    Ref<Level_Hints> currentLevelHints;
    Ref<SceneObject> answersBtnVideoObj;
    Ref<SceneObject> hintsBtnBulbObj;
    Ref<SceneObject> hintsBtnVideoObj;
    bool isAnsweredOpen = false;
    bool isPromptOpen = false;
    Ref<HintText> currentPrompt;
    std::vector<Ref<SpriteMask>> allMaskes;

    void OnFirstFrame() override;

    void AddHints(int addedHintsNumber);
    void SubttractHints(int subtractedHintsNumber);
    void ChangeHintsTexts();
    void HintBtnStatus();
    void GetSingleHint();
    void _Get3xHint();
    void _GetSingleHint();
    void GetAnswers();
    void _GetAnswers();
    void OnMask();

    static void Describe(Describer<HintsManager>& d);

  private:
    std::vector<HintText*> Lines() const;
    // The line a single hint shows: the open prompt while unsolved, else the first unsolved line.
    // Null when every line is solved.
    HintText* NextPrompt() const;
    void HideHintButtons();
    void OpenAnswersPanel();
    void ReportAndPlay(const char* eventSuffix);
};

}  // namespace ts
