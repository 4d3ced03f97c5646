#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;
class Text;
class TweenPlayer;

// A chest that opens when tapped: it swells at once (a code tween), lights its glow (a
// design-time tween), announces itself after a short while (a delayed call) and shows its
// treasure once the lid has had time to open (a sequence).
class SampleChest : public Script {
  public:
    Ref<SceneObject> treasure;
    Ref<Text> label;
    Ref<TweenPlayer> glow;
    float openSeconds = 1;
    float announceSeconds = 0.5f;

    void OnPointerPressed(const PointerEvent& event) override;
    void Announce();

    static void Describe(Describer<SampleChest>& d);

  private:
    Sequence Open();
    bool opening_ = false;
};

}  // namespace ts
