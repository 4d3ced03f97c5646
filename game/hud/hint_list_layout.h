#pragma once

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Stacks the shown lines of the answers list from the top, in sibling order, and sizes the
// list to them, so that hidden lines leave no gaps and the scroll view knows its length.
// The lines are made at run time from a template, all at the same place, and are shown one
// by one as hints are bought, so the stacking has to follow them every frame.
class HintListLayout : public Script {
  public:
    float spacing = 10;  // canvas units between two lines
    float padding = 10;  // above the first line and below the last

    void OnUpdate() override;
    // Stacks the lines now (also used right after lines are shown).
    void Arrange();

    static void Describe(Describer<HintListLayout>& d);
};

}  // namespace ts
