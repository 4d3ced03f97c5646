#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace ts {

template <class T>
class Describer;

class Image;
class Text;

// One level of the selection grid: its picture and number, with a lock over it while the
// level is not yet playable and a tick once it is completed. A click plays the level, or
// opens the unlock panel of a locked one. The button's prefs key is its object's name
// (1 = unlocked by a video), so every button of the grid needs a name of its own.
// A level not built yet is coming soon whatever the progress says: its own cover instead of
// the lock or the tick, nothing to unlock, and a click only repeats that it is coming.
class Level_Button : public Script {
  public:
    // Always the button's position among its parent's children, from 0.
    int levelNumber = 0;
    Ref<Image> icon;
    Ref<SceneObject> lockImg;
    Ref<SceneObject> tickImg;
    Ref<SceneObject> comingSoonImg;
    Ref<Text> levelNumberText;
    // One picture per level index.
    std::vector<Sprite> allIcons;
    bool isLock = false;
    // The level has no template yet; never locked then, since there is nothing to unlock.
    bool isComingSoon = false;

    void CheckStatus();
    void CheckLevelText();
    void onClickFunc();
    void UnlockMe();

    void OnActivated() override;
    void OnFirstFrame() override;

    static void Describe(Describer<Level_Button>& d);
};

}  // namespace ts
