#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;

// Plays every sound effect of a scene on a small pool of sources, drives the background
// music, and keeps the three switches of the settings panel. The switches live only in the
// preferences store ("sounds", "music", "vibrations": 0 or absent is on, 1 is off) and are
// read again on every call.
class SoundManagerVellom : public AbstractSingleton<SoundManagerVellom> {
  public:
    // The background music starts 6 s after the scene starts, and 6 s after music is
    // switched back on.
    bool isDealyMusic = false;
    std::vector<Ref<AudioSource>> allAudioSources;
    // Loops by itself; music is switched by enabling or disabling it.
    Ref<AudioSource> BG_audiosource;
    Ref<Image> SoundOn;
    Ref<Image> SoundOff;
    Ref<Image> VibrationOn;
    Ref<Image> VibrationOff;
    Ref<Image> MusicOn;
    Ref<Image> MusicOff;
    AudioClipPtr winClip;
    AudioClipPtr loseClip;
    AudioClipPtr bonusClaim;
    AudioClipPtr countDown;
    AudioClipPtr hint;
    AudioClipPtr uiClick;
    AudioClipPtr uiClose;
    AudioClipPtr timerPopUpClip;

    // Plays `clip` once at `volume` (0..1) on the next source of the pool, with a rigid
    // haptic pulse when `isVibrate` and vibration is on. With sound effects off, nothing
    // plays and nothing vibrates.
    void PlayClip(const AudioClipPtr& clip, bool isVibrate, float volume);
    bool CanPlaySound() const;
    bool CanPlayBGMusic() const;
    bool CanPlayVibrate() const;

    void UIClickSound();
    void UICloseSound();
    void SoundOnOff();
    void MusicOnOff();
    void VibrateOnOff();
    // Stops every effect still playing.
    void OffSound();
    void OpenLink(std::string url);

    void OnFirstFrame() override;

    static void Describe(Describer<SoundManagerVellom>& d);

  private:
    // Takes the next source in turn, stepping once past a busy one (and using the one after
    // it even if that is busy too).
    void CheckAudioStatus();
    void SpriteChanger();
    void BGSound();
    void delayMusic();

    Ref<AudioSource> audiosource;
    int curAudNum = 0;
};

}  // namespace ts
