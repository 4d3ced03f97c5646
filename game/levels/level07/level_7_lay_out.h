#pragma once

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Lines up the tray's slots in a row along local x, each as wide as its box collider (times
// its x scale), `spacing` apart, centred on the tray's origin or starting from it. It lays
// out on activation, whenever a slot joins or leaves, and on RefreshLayout; a slot switched
// off keeps its place until then.
class Level_7_LayOut : public Script {
  public:
    float spacing = 0.5f;
    bool centered = true;

    void OnActivated() override;
    void OnChildrenChanged() override;
    void RefreshLayout();

    static void Describe(Describer<Level_7_LayOut>& d);

  private:
    void ArrangeChildren();
};

}  // namespace ts
