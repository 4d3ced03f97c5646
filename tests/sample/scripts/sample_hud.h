#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;
class Text;

// Counts the hints asked for with the hint button and shows the count.
class SampleHud : public Script {
  public:
    Ref<Text> hintCount;

    void OnHint();

    static void Describe(Describer<SampleHud>& d);

  private:
    int hints_ = 0;
};

}  // namespace ts
