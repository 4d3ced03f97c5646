#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/tap_target.h"
#include "game/levels/level02/level_2.h"

namespace ts {

// A locker whose door swings open on a tap; what is inside shows once the door is open.
// A trap locker stays shut before the seventh blow. It opens once.
class Level_2_Locker : public TapTarget<Level_2> {
  public:
    Ref<Transform> door;
    AudioClipPtr doorOpen;
    bool isForDeath = false;

    static void Describe(Describer<Level_2_Locker>& d) {
        TapTarget::Describe(d);
        d.Field("door", &Level_2_Locker::door)
            .Field("doorOpen", &Level_2_Locker::doorOpen)
            .Field("isForDeath", &Level_2_Locker::isForDeath);
    }

  protected:
    bool LevelAllows() const override { return !isForDeath || level->TrapsOpen(); }
    AudioClipPtr TapClip() const override { return doorOpen; }
    bool SwitchesOnTap() const override { return false; }
    void OnTapped() override;
};

}  // namespace ts
