#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_effect.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A poor man's shabby room with thirteen spots that can be made rich. Every valuable fits
// every free spot; some valuables wait in a safe that opens on a tap. Thirteen rich spots
// win; nothing the player does fails the level, only giving up on the countdown does, with
// the lose screen at once.
class Level_4 : public LevelScript {
  public:
    Level_4() { maxTotalSteps = 13; }

    // Closed-eye overlays, shown for a moment every few seconds while the scene lives.
    std::vector<Ref<SceneObject>> allEyes;
    // The sparkle that plays on each spot as it turns rich.
    Ref<ParticleEffect> starFX;

    static constexpr double kFirstBlinkDelay = 2;
    static constexpr double kWinScreenDelay = 0.5;

    void OnFirstFrame() override;
    Sequence onWin() override;
    void OnFail(float wait) override;
    // Plays the sparkle where a spot is.
    void Sparkle(Vec3 at);

    static void Describe(Describer<Level_4>& d);

  private:
    Sequence Opening();
};

}  // namespace ts
