#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

class Animator;

// Closes a panel with its closing animation: the Animator trigger "Off", then the panel's
// object is hidden once the animation had its time.
class OffPanelAnimation : public Script {
  public:
    static constexpr double kCloseSeconds = 0.5;

    Ref<Animator> animator;

    void OffPanel();
    // The delayed end of OffPanel: hides the panel.
    void Off();

    static void Describe(Describer<OffPanelAnimation>& d);
};

}  // namespace ts
