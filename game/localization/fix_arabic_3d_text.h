#pragma once

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Shapes the fixed Arabic text of a world-space label once, on its first frame, whatever
// the current language is.
class FixArabic3DText : public Script {
  public:
    bool showTashkeel = true;
    bool useHinduNumbers = true;

    void OnFirstFrame() override;

    static void Describe(Describer<FixArabic3DText>& d);
};

}  // namespace ts
