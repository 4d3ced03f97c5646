#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

class Canvas;

// Tunes how a UI canvas scales: the narrower the screen, the more the canvas keeps the
// reference width; at 3:4 it keeps the reference height. Set on creation and again whenever
// the screen changes size.
class MultiRez : public Script {
  public:
    Ref<Canvas> canvasObj;

    // The width-or-height match for a screen of width / height `ratio`: 0 at 0.439, 1 at 0.75,
    // straight between and beyond, the ratio first rounded to 3 decimals, ties to even.
    static float MatchFor(double ratio);

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(Describer<MultiRez>& d);

  private:
    void Fit();

    int fittedWidth = 0;
    int fittedHeight = 0;
};

}  // namespace ts
