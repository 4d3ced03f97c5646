#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

class ScrollView;

// A child's room after a storm of play: every toy has left only its shadow behind, and the
// toys wait in a scrolling tray at the bottom. A toy dropped on its own shadow stands there
// again and its cell leaves the tray; anywhere else it glides back. Ten toys home win.
// Nothing in the room loses the level: only the countdown's give-up does. The cat and the
// curtains answer a tap once, for fun.
class Level_15 : public LevelScript {
  public:
    // Kept for the scene data; the toys go onto shadows, not under a shovel.
    LayerMask shovelLayer;
    // The tray; it stands still while a toy is held or gliding back.
    Ref<ScrollView> _scrollRect;
    // The sound of every tap target of the room.
    AudioClipPtr clickClip;

    static constexpr double kWinSceneDelay = 0.5;
    static constexpr double kWinSceneSeconds = 1;

    void SetTrayScrolling(bool on);

    Sequence onWin() override;

    static void Describe(Describer<Level_15>& d);
};

}  // namespace ts
