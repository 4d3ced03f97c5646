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

    // The table keys of what this level shows: its top, bottom, win and fail texts and,
    // unless its lines are pictures, one per hint line. A key a table lacks shows as itself.
    std::vector<std::string> ShownKeys() const;

    static void Describe(Describer<Level_Hints>& d);

  private:
    void BuildHintLines();
    // keyPreName + (index + 1), the key of hint line `index` (counted from 0).
    std::string LineKey(size_t index) const;
    // Level 10 shows no bottom text.
    bool ShowsBottomText() const { return keyPreName != "l10_"; }
};

}  // namespace ts
