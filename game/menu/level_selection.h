#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;

class Button;
class Image;
class Level_Button;
class Text;

// The host of the "Level Selection" scene: pops the level grid in, opens the unlock panel of
// a locked level and unlocks it for a rewarded video, and shows whether today's hint bonus
// is still to be had.
class LevelSelection : public AbstractSingleton<LevelSelection> {
  public:
    // Scene data.
    std::vector<Ref<Level_Button>> allLevelBtns;
    Ref<SceneObject> level_Selection_Screen;
    Ref<Image> icon;
    Ref<Text> levelNumberText;
    Ref<SceneObject> UnlockLvlScreen;
    Ref<Button> onUnlockPressed;
    // One description per level index.
    std::vector<Ref<SceneObject>> allLevelsInfo;
    Ref<SceneObject> BonusBtnOff;
    Ref<SceneObject> BonusBtnOn;
    // The locked level whose unlock panel is open.
    Ref<Level_Button> currentBtn;

    void OnFirstFrame() override;

    void OpenUnlockPanel(Level_Button* level_Button);
    void OnUnlockLevelPressed();
    void _OnUnlockLevelPressed();
    void BonusStatus();

    static void Describe(Describer<LevelSelection>& d);

  private:
    Sequence ShowGrid();
};

}  // namespace ts
