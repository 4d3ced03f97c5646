#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

class Button;
class Text;

// Three rewarded videos on its panel make every level playable for 24 hours ("ADFree24"
// holds 100 meanwhile). It sits on an object that is active from the scene's start, ahead
// of the level grid, so that an unlock that has run out is reset before the grid's buttons
// read it.
class UnlockAll_24_Hours : public Script {
  public:
    // Scene data.
    Ref<SceneObject> UnlockPanel;
    Ref<Text> watchVideotext;
    Ref<Button> button;

    void UpdateMyData();
    void Remove24HourAdsButtonPressed();
    void _Reward();
    // A flag with its time stamp; "WatchVideosThree" starts again from 0.
    void SaveValue(std::string key, int value);
    // The flag through the 24-hour expiry test.
    int GetValue(std::string key);

    void OnCreated() override;

    static void Describe(Describer<UnlockAll_24_Hours>& d);

  private:
    void ShowVideoCount();
};

}  // namespace ts
