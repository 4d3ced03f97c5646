#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace ts {

template <class T>
class Describer;

class HintText;

// A level's hint lines, one per step of its solution, and its top, bottom, win and fail texts, all
// from the localization keys that start with `keyPreName`.
class Level_Hints : public Script {
  public:
    bool isPicsBased = false;
    std::string keyPreName = "l1_";
    std::vector<std::string> allHints;
    std::vector<Sprite> allHintsSprites;
    std::vector<Ref<HintText>> myAllHints;

    void OnFirstFrame() override;

    void UpdateTopBottomText();

    static void Describe(Describer<Level_Hints>& d);

  private:
    void BuildHintLines();
};

}  // namespace ts
