#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "game/core/abstract_singleton.h"
#include "game/hud/hint_text_prefab.h"

namespace ts {

template <class T>
class Describer;

class Image;
class Level_Timer;
class Text;
class Transform;

// The HUD of the play scene: the level's texts, the progress bar, the input gate, the revive panel
// and the win and lose sequences that end every level.
class UIManager : public AbstractSingleton<UIManager> {
  public:
    // Unblocked time the bottom text stays, in seconds; the middle place of the level with index 1
    // first holds it for the short budget.
    static constexpr int kLongFadeTenths = 450;
    static constexpr int kShortFadeTenths = 50;
    static constexpr float kTextFadeSeconds = 1.5f;
    // The win screen's extra button follows the screen after this long.
    static constexpr double kNothanksDelay = 3;

    Ref<SceneObject> timerObjUI;
    Ref<Image> timerfillBar;
    Ref<Text> timerText;
    std::vector<Ref<SceneObject>> panelToBlockInput;
    Ref<SceneObject> reviveScreen;
    Ref<SceneObject> loseScreen;
    Ref<SceneObject> winScreen;
    Ref<SceneObject> hintScreen;
    Ref<SceneObject> answersScreen;
    Ref<SceneObject> winScreenNothanksBtn;
    Ref<Transform> hintsContents;
    HintTextPrefab hintTextPrefab;
    Ref<Image> lose_Level_Icon;
    Ref<Text> lose_Level_Text;
    Ref<Text> lose_LevelWise_Text;
    Ref<Image> win_Level_Icon;
    Ref<Text> win_Level_Text;
    Ref<Text> win_LevelWise_Text;
    std::vector<Sprite> allLevelsIcons;
    std::vector<Sprite> allLevelsEndScreenIcons;
    Ref<SceneObject> barObj;
    Ref<Image> fillBar;
    Ref<Text> barText;
    Ref<Text> inGameLevelText_Top;
    Ref<Text> inGameLevelText_Bottom;
    Ref<Text> inGameLevelText_Mid_Extra;
    Ref<Level_Timer> cur_Level_Timer;

    // False while any blocking panel is active in the hierarchy, and while the consent
    // form, which comes from the splash over whatever scene follows, waits for an answer.
    bool DetectInput() const;
    void ShowTopAndBottomTexts(std::string topText, std::string bottomText, std::string winText,
                               std::string failText);
    void ShowBarWithSteps(int currentSteps, int totalSteps);
    void UpdateBar(int currentSteps, int totalSteps);
    void ShowRevivePanel(Level_Timer* level_Timer);
    void Revive();
    void _Revive();
    void GiveUP();
    void _GiveUP();
    void CheckLevelText(Text* levelNumberText, int levelNumber);
    void ShowLevelWinScreen(float wait);
    void ShowLevelLoseScreen(float wait);
    Sequence _ShowLevelWinScreen(float wait);
    Sequence _ShowLevelLoseScreen(float wait);
    void ShowNothanks();

    static void Describe(Describer<UIManager>& d);

  private:
    // The bottom text fades after its budget of unblocked time; with `middleFirst` the middle place
    // holds it for the short budget before.
    Sequence FadeTexts(bool middleFirst);
    void CloseBlockingPanels();

    SequenceHandle textFade_;
};

}  // namespace ts
