#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// Sits on a music source of a scene other than the background music: keeps it silent while
// music is switched off, and can hold the music back for a while or play it in short bursts.
class AudioSourceCheck : public Script {
  public:
    float maxVolume = 1;
    // Bursts of 3 s of music with 30 s of silence between them.
    bool isAfter30Seconds = false;
    // The music starts only `time` seconds after activation.
    bool afterSsomeTime = false;
    float time = 0;

    void OpenMusic();

    void OnActivated() override;
    void OnUpdate() override;

    static void Describe(Describer<AudioSourceCheck>& d);

  private:
    // The rule of an activation, run again whenever music is switched back on.
    void ApplyMusicRule();
    void Silence();
    Sequence MusicBursts();

    Ref<AudioSource> audioSource;
    bool musicWasOn = false;
};

}  // namespace ts
