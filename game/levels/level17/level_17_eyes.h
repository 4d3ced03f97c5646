#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"

namespace ts {

template <class T>
class Describer;

// A closed-eyes picture laid over a face: hidden most of the time, shown for a moment now
// and then, at random intervals, for as long as its object stays active.
class Level_17_Eyes : public Script {
  public:
    static constexpr float kShortMin = 0.25f;
    static constexpr float kShortMax = 0.5f;
    static constexpr float kLongMin = 2;
    static constexpr float kLongMax = 2.5f;

    void OnCreated() override;

    static void Describe(Describer<Level_17_Eyes>& d);

  private:
    Sequence Blink();
    void Show(bool shown);

    Ref<SpriteRenderer> render;
};

}  // namespace ts
