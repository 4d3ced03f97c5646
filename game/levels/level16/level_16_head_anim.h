#pragma once

#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// A head that peeks up over a sill and ducks again, again and again, for as long as the
// level lasts: 5 s after it is made it rises for 1 s, stays up 1 s, sinks for 1 s and
// stays down 4 s.
class Level_16_Head_Anim : public Script {
  public:
    static constexpr double kFirstWaitSeconds = 5;
    static constexpr float kRise = 0.411f;
    static constexpr float kMoveSeconds = 1;
    static constexpr double kUpSeconds = 2;
    static constexpr double kDownSeconds = 5;

    void OnCreated() override;

    static void Describe(Describer<Level_16_Head_Anim>& d);

  private:
    Sequence Peek();
};

}  // namespace ts
