#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ts {

template <class T>
class Describer;

// Plays clips from a scene object. Its volume applies, live, to everything playing on it,
// one-shots included; it counts as playing while anything plays on it. Deactivating its
// object, disabling it or destroying it stops every sound on it.
class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    float volume = 1;             // 0..1, read every frame
    bool loop = false;            // taken when Play starts the clip
    bool playOnActivate = false;  // Play on every activation (and on being enabled again)

    // Plays `clip` from its start, replacing what Play started before; one-shots go on.
    // Nothing happens without a clip, or while the source is disabled or inactive.
    void Play();
    // Plays a clip once, on top of whatever already plays on this source.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Describe(Describer<AudioSource>& d);

  protected:
    void OnEnabledChanged() override;

  private:
    bool CanPlay() const;
};

}  // namespace ts
