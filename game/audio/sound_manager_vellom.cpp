/*
 * Puts effects, background music and vibration under three stored switches. An effect runs through
 * PlayClip, which reads its switch, has CheckAudioStatus choose a source into audiosource and
 * plays there. A settings toggle first writes its preference and then redraws the icons from it;
 * the music toggle goes on to BGSound, which starts, delays or disables the background source.
 * OnFirstFrame runs the same refresh steps, so a scene opens in agreement with the stored
 * switches.
 */
#include "game/audio/sound_manager_vellom.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/prefs/prefs.h"
#include "game/audio/vibration_manager.h"

namespace ts {

namespace {

constexpr double kMusicDelay = 6;

// Any value other than 0, not just 1, reads as off.
bool SwitchIsOn(const char* key) {
    return Prefs::GetInt(key, 0) == 0;
}

// Saved at once, like every other setting: a crash or a kill must not undo the switch.
void Toggle(const char* key) {
    // On (0 or absent) becomes 1 and off becomes 0, so a second call restores the first state.
    Prefs::SetInt(key, SwitchIsOn(key) ? 1 : 0);
    Prefs::Save();
}

// An icon the scene leaves unset is skipped, so a scene without a settings panel needs none of
// them.
void SetShown(const Ref<Image>& image, bool shown) {
    if (image) image->SetEnabled(shown);
}

// Enabling a source plays it only when the scene marked it to play on activation; the
// music must start either way.
void StartMusic(AudioSource& source) {
    source.SetEnabled(true);
    // Without this test, music that enabling has already started would be started a second time.
    if (!source.isPlaying()) source.Play();
}

}  // namespace

bool SoundManagerVellom::CanPlaySound() const {
    return SwitchIsOn("sounds");
}

bool SoundManagerVellom::CanPlayBGMusic() const {
    return SwitchIsOn("music");
}

bool SoundManagerVellom::CanPlayVibrate() const {
    return SwitchIsOn("vibrations");
}

void SoundManagerVellom::CheckAudioStatus() {
    // Cleared first so that an empty pool leaves null, which PlayClip takes as having no source to
    // play on. The return on an empty pool also keeps the modulo below from dividing by zero.
    audiosource = nullptr;
    if (allAudioSources.empty()) return;
    const int count = static_cast<int>(allAudioSources.size());
    // The counter runs on and is wrapped only here. With 3 sources and curAudNum at 4, source 1 is
    // tried; if it is busy, the counter becomes 5 and source 2 is taken. An idle source leaves the
    // counter alone, so effects spaced well apart keep using the same one.
    audiosource = allAudioSources[static_cast<size_t>(curAudNum % count)];
    if (audiosource && audiosource->isPlaying()) {
        ++curAudNum;
        audiosource = allAudioSources[static_cast<size_t>(curAudNum % count)];
    }
}

void SoundManagerVellom::PlayClip(const AudioClipPtr& clip, bool isVibrate, float volume) {
    if (!CanPlaySound()) return;
    CheckAudioStatus();
    if (audiosource) {
        // The volume belongs to the source, which may still carry the value of an earlier effect,
        // so it is set for each clip.
        audiosource->volume = volume;
        audiosource->PlayOneShot(clip);
    }
    // The pulse does not depend on a source having been found: with sounds on, an empty pool still
    // vibrates.
    if (isVibrate && CanPlayVibrate())
        if (VibrationManager* vibration = VibrationManager::Instance.get())
            vibration->Vibrate(VibrationType::vibType::rigid, false);
}

void SoundManagerVellom::UIClickSound() {
    PlayClip(uiClick, true, 1);
}

void SoundManagerVellom::UICloseSound() {
    PlayClip(uiClose, true, 1);
}

void SoundManagerVellom::SpriteChanger() {
    // All icons are hidden before one of each pair is shown, so the result does not depend on
    // which ones the scene had enabled.
    for (const Ref<Image>& image :
         {SoundOn, SoundOff, VibrationOn, VibrationOff, MusicOn, MusicOff})
        SetShown(image, false);
    SetShown(CanPlaySound() ? SoundOn : SoundOff, true);
    SetShown(CanPlayVibrate() ? VibrationOn : VibrationOff, true);
    SetShown(CanPlayBGMusic() ? MusicOn : MusicOff, true);
}

void SoundManagerVellom::BGSound() {
    // A delay still pending from an earlier switch-on must neither bring the music back
    // while it is off nor cut the new delay short.
    CancelInvoke("delayMusic");
    if (!BG_audiosource) return;
    if (!CanPlayBGMusic()) {
        BG_audiosource->SetEnabled(false);
    } else if (isDealyMusic) {
        // Silences music that already plays, so the wait is quiet until delayMusic enables the
        // source again.
        BG_audiosource->SetEnabled(false);
        Invoke("delayMusic", kMusicDelay);
    } else {
        StartMusic(*BG_audiosource);
    }
}

// Does not read the music switch itself; it relies on BGSound cancelling the pending call when
// music goes off. BGSound refers to it by string, so a new name must be changed there and in
// Describe too.
void SoundManagerVellom::delayMusic() {
    if (BG_audiosource) StartMusic(*BG_audiosource);
}

// Affects later PlayClip calls only; an effect already sounding plays to its end unless OffSound
// stops it.
void SoundManagerVellom::SoundOnOff() {
    Toggle("sounds");
    SpriteChanger();
}

void SoundManagerVellom::MusicOnOff() {
    Toggle("music");
    // The preference is already written here, as both SpriteChanger and BGSound read it back to
    // decide what to do.
    SpriteChanger();
    BGSound();
}

void SoundManagerVellom::VibrateOnOff() {
    Toggle("vibrations");
    SpriteChanger();
}

void SoundManagerVellom::OffSound() {
    for (const Ref<AudioSource>& source : allAudioSources)
        if (source && source->isPlaying()) source->Stop();
}

void SoundManagerVellom::OpenLink(std::string url) {
    Application::OpenURL(url);
}

void SoundManagerVellom::OnFirstFrame() {
    CheckAudioStatus();
    SpriteChanger();
    BGSound();
}

void SoundManagerVellom::Describe(Describer<SoundManagerVellom>& d) {
    d.Field("isDealyMusic", &SoundManagerVellom::isDealyMusic)
        .Field("allAudioSources", &SoundManagerVellom::allAudioSources)
        .Field("BG_audiosource", &SoundManagerVellom::BG_audiosource)
        .Field("SoundOn", &SoundManagerVellom::SoundOn)
        .Field("SoundOff", &SoundManagerVellom::SoundOff)
        .Field("VibrationOn", &SoundManagerVellom::VibrationOn)
        .Field("VibrationOff", &SoundManagerVellom::VibrationOff)
        .Field("MusicOn", &SoundManagerVellom::MusicOn)
        .Field("MusicOff", &SoundManagerVellom::MusicOff)
        .Field("winClip", &SoundManagerVellom::winClip)
        .Field("loseClip", &SoundManagerVellom::loseClip)
        .Field("bonusClaim", &SoundManagerVellom::bonusClaim)
        .Field("countDown", &SoundManagerVellom::countDown)
        .Field("hint", &SoundManagerVellom::hint)
        .Field("uiClick", &SoundManagerVellom::uiClick)
        .Field("uiClose", &SoundManagerVellom::uiClose)
        .Field("timerPopUpClip", &SoundManagerVellom::timerPopUpClip)
        .Method("UIClickSound", &SoundManagerVellom::UIClickSound)
        .Method("UICloseSound", &SoundManagerVellom::UICloseSound)
        .Method("SoundOnOff", &SoundManagerVellom::SoundOnOff)
        .Method("MusicOnOff", &SoundManagerVellom::MusicOnOff)
        .Method("VibrateOnOff", &SoundManagerVellom::VibrateOnOff)
        .Method("OffSound", &SoundManagerVellom::OffSound)
        .Method("OpenLink", &SoundManagerVellom::OpenLink)
        .Method("delayMusic", &SoundManagerVellom::delayMusic);
}

}  // namespace ts
