#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/level_companion.h"
#include "game/levels/level14/level_14.h"

namespace ts {

template <class T>
class Describer;

// The guitar on the wall: every tap plays one of its tunes at random, and the first one is
// followed by a voice line half a second later. It counts nothing.
class Level_14_Guitar : public LevelCompanion<Level_14> {
  public:
    std::vector<AudioClipPtr> allClips;
    AudioClipPtr _voiceOver;

    static constexpr double kVoiceDelay = 0.5;

    void OnPointerPressed(const PointerEvent& event) override;
    // Plays _voiceOver the first time only; scheduled by every tap.
    void _Voice();

    static void Describe(Describer<Level_14_Guitar>& d);

  private:
    bool once = false;
};

}  // namespace ts
