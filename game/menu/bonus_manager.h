#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

class Button;
class Text;

// The daily hint bonus, on its panel: once a day one rewarded video gives 3 hints
// ("is24HoursStarted" holds 100 while today's bonus is spent). Every opening of the panel
// runs the 24-hour expiry test.
class BonusManager : public Script {
  public:
    // Scene data: the labels that show the wallet, the claim button.
    std::vector<Ref<Text>> allHintsText;
    Ref<Button> ClaimHintsBtn;

    void OnClickClaimButton();
    void _OnClickClaimButton();
    void CheckButtonStatus();
    void ChangeHintsTexts();
    void AddHints(int addedHintsNumber);
    // A flag with its time stamp.
    void SaveValue(std::string key, int value);
    // The flag through the 24-hour expiry test.
    int GetValue(std::string key);

    void OnActivated() override;

    static void Describe(Describer<BonusManager>& d);

  private:
    bool clickAttached = false;
};

}  // namespace ts
