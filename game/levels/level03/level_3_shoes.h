#pragma once

#include "game/core/tap_target.h"
#include "game/levels/level03/level_3.h"

namespace ts {

// The man's platform shoes: a tap pulls them off to the left, and he is a head shorter.
class Level_3_Shoes : public TapTarget<Level_3> {
  public:
    bool isDown = false;

    static constexpr float kPullLeft = 2.5f;

    static void Describe(Describer<Level_3_Shoes>& d) {
        TapTarget::Describe(d);
        d.Field("isDown", &Level_3_Shoes::isDown);
    }

  protected:
    bool LevelAllows() const override { return !isDown; }
    void OnTapped() override;
};

}  // namespace ts
