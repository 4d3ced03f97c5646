#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A zombie presses its face to the window while another one shambles to and fro in the
// garden. The player helps the girl inside in ten steps: tapping the right boxes, a
// wardrobe and the girl herself, and dragging what they hold to where it belongs. Which
// object is which step, and what it shows, is scene data; the companions follow the same
// rules. Some boxes hold something noisy: opening one brings the zombie in through the
// window. Five seconds in she calls for help, and from then on she blinks.
class Level_33 : public LevelScript {
  public:
    std::vector<Ref<SceneObject>> allEyes;
    Ref<SceneObject> zombieInWindow;
    Ref<SceneObject> zombieInRoom;
    Ref<SceneObject> failZombie;
    Ref<SceneObject> winZombie;
    AudioClipPtr helpClip;
    AudioClipPtr winClip;
    AudioClipPtr loseClip;

    static constexpr double kHelpAfterSeconds = 5;
    static constexpr double kWinLeadSeconds = 1;
    static constexpr double kWinSceneSeconds = 2.5;
    static constexpr double kZombieInSeconds = 1;
    static constexpr double kFailSceneSeconds = 2;

    void OnFirstFrame() override;

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_33>& d);

  private:
    Sequence Opening();
};

}  // namespace ts
