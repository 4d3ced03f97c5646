#pragma once

#include <string>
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
// is still to be had. It also knows which levels are built: a grid button whose level has no
// template yet shows it as coming soon, and the grid says that more levels are coming when
// it opens while the level to play next is one of those (after the last built level, or
// when the play scene sent the player back for that reason).
class LevelSelection : public AbstractSingleton<LevelSelection> {
  public:
    // Scene data.
    // The level list of the play scene, slot for slot: which template each button plays.
    std::vector<std::string> levelsNames;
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
    // The short "more levels are coming soon" message over the grid.
    Ref<SceneObject> comingSoonNotice;
    // The locked level whose unlock panel is open.
    Ref<Level_Button> currentBtn;

    void OnFirstFrame() override;

    void OpenUnlockPanel(Level_Button* level_Button);
    void OnUnlockLevelPressed();
    void _OnUnlockLevelPressed();
    void BonusStatus();
    // Whether the level of grid index `levelNumber` is built and can be played.
    bool HasLevel(int levelNumber) const;
    // Shows the coming-soon message for a few seconds; shown again, it starts over.
    void ShowComingSoon();
    void HideComingSoon();

    static void Describe(Describer<LevelSelection>& d);

  private:
    Sequence ShowGrid();
};

}  // namespace ts
