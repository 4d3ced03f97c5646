#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"

namespace ts {

template <class T>
class Describer;

// The zombie that shambles to and fro: from Point_1 to Point_2 and back, one leg every
// kLegSeconds, turned to face the way it goes, for as long as its object lives. The points
// stand beside it, in its parent's space: their local positions are where it goes.
class Level_33_Zombie : public Script {
  public:
    Ref<Transform> Point_1;
    Ref<Transform> Point_2;

    static constexpr float kLegSeconds = 6;

    void OnFirstFrame() override;

    static void Describe(Describer<Level_33_Zombie>& d);

  private:
    Sequence Walk();
};

}  // namespace ts
