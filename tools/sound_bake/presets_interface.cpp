// Sounds of the interface and of the game's own rules: picking up and placing, buttons,
// the countdown, hints, rewards, winning and losing.
#include <array>

#include "tools/sound_bake/presets.h"

namespace ts::bake {
namespace {

// A struck bell: a few inharmonic partials that die away at different rates.
void Bell(EffectBuilder& b, float start, float freq, float gain, float decay) {
    // The length follows from the decay, so a bell with decay 0.05 lasts 0.25 s. Callers need this
    // to see how much room a bell takes in the clip.
    b.Add({.wave = Wave::Sine,
           .start = start,
           .length = decay * 5,
           .freq = freq,
           .gain = gain,
           .attack = 0.002f,
           .decay = decay,
           .release = 0.05f});
    // The upper partials are not whole multiples of the base, which is what makes it sound like
    // metal. They are also quieter and die sooner, so the strike is bright and the ring is pure.
    b.Add({.wave = Wave::Sine,
           .start = start,
           .length = decay * 3,
           .freq = freq * 2.76f,
           .gain = gain * 0.35f,
           .attack = 0.002f,
           .decay = decay * 0.5f,
           .release = 0.05f});
    b.Add({.wave = Wave::Sine,
           .start = start,
           .length = decay * 2,
           .freq = freq * 5.4f,
           .gain = gain * 0.15f,
           .attack = 0.001f,
           .decay = decay * 0.25f,
           .release = 0.03f});
}

// A chiptune note: pulse wave with a triangle an octave down for body.
void Chip(EffectBuilder& b, float start, float length, float note, float gain, float decay = 0) {
    // Notes are MIDI numbers and may be fractional.
    b.Add({.wave = Wave::Square,
           .start = start,
           .length = length,
           .freq = MidiToHz(note),
           .gain = gain,
           .attack = 0.004f,
           .decay = decay,
           .release = 0.03f,
           .duty = 0.25f});
    // Twelve semitones down is half the frequency, so note 84 gets its body from 72.
    b.Add({.wave = Wave::Triangle,
           .start = start,
           .length = length,
           .freq = MidiToHz(note - 12),
           .gain = gain * 0.8f,
           .attack = 0.004f,
           .decay = decay,
           .release = 0.03f});
}

// Two quick upward sweeps; the sine runs exactly an octave above the square, from 1040 to 2200 Hz
// against 520 to 1100, so they fuse into one bright sound.
void PickUp(EffectBuilder& b) {
    b.Add({.wave = Wave::Square,
           .length = 0.14f,
           .freq = 520,
           .freqEnd = 1100,
           .gain = 0.35f,
           .attack = 0.003f,
           .decay = 0.06f,
           .release = 0.03f,
           .duty = 0.25f});
    b.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 1040,
           .freqEnd = 2200,
           .gain = 0.3f,
           .attack = 0.003f,
           .decay = 0.05f,
           .release = 0.03f});
}

// A falling thump for the landing, with two small bells on top. The second bell, at 990 Hz, is a
// fifth above the first and rings until 0.37 s, which sets the length of the clip.
void Drop(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 190,
           .freqEnd = 80,
           .gain = 0.7f,
           .attack = 0.002f,
           .decay = 0.04f,
           .release = 0.02f});
    Bell(b, 0.0f, 660, 0.3f, 0.05f);
    Bell(b, 0.07f, 990, 0.35f, 0.06f);
}

// Two buzzes, the second lower than the first, and each sliding down as its filter closes: 290 to
// 260 Hz, then 215 to 180.
void Refuse(EffectBuilder& b) {
    for (int i = 0; i < 2; ++i) {
        b.Add({.wave = Wave::Square,
               .start = 0.14f * i,
               .length = 0.13f,
               .freq = i == 0 ? 290.0f : 215.0f,
               .freqEnd = i == 0 ? 260.0f : 180.0f,
               .gain = 0.4f,
               .attack = 0.004f,
               .decay = 0.08f,
               .release = 0.03f,
               .filter = Filter::LowPass,
               .cutoff = 1600,
               .cutoffEnd = 700});
    }
}

// A short falling blip; the 0.01 s of high noise gives it a hard edge at the start.
void Tap(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.07f,
           .freq = 950,
           .freqEnd = 620,
           .gain = 0.6f,
           .attack = 0.001f,
           .decay = 0.015f,
           .release = 0.02f});
    b.Add({.wave = Wave::Noise,
           .length = 0.01f,
           .gain = 0.25f,
           .attack = 0.0005f,
           .decay = 0.002f,
           .release = 0.003f,
           .filter = Filter::HighPass,
           .cutoff = 3000});
}

// Drier than Tap: a 0.015 s pulse makes the snap, and the sine under it barely moves in pitch, so
// it has no audible slide.
void Click(EffectBuilder& b) {
    b.Add({.wave = Wave::Square,
           .length = 0.015f,
           .freq = 1500,
           .gain = 0.25f,
           .attack = 0.0005f,
           .decay = 0.004f,
           .release = 0.004f,
           .duty = 0.5f});
    b.Add({.wave = Wave::Sine,
           .length = 0.06f,
           .freq = 760,
           .freqEnd = 700,
           .gain = 0.5f,
           .attack = 0.001f,
           .decay = 0.015f,
           .release = 0.02f});
}

// A falling sweep doubled an octave lower: the triangle's 410 to 190 Hz is half the sine's 820 to
// 380.
void Close(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 820,
           .freqEnd = 380,
           .gain = 0.6f,
           .attack = 0.002f,
           .decay = 0.04f,
           .release = 0.03f});
    b.Add({.wave = Wave::Triangle,
           .length = 0.1f,
           .freq = 410,
           .freqEnd = 190,
           .gain = 0.3f,
           .attack = 0.002f,
           .decay = 0.03f,
           .release = 0.03f});
}

// The steep rise from 380 to 1500 Hz in 0.07 s makes the pop. The puff of noise comes 5 ms late,
// so it does not mask the start of the tone.
void Pop(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.07f,
           .freq = 380,
           .freqEnd = 1500,
           .gain = 0.7f,
           .attack = 0.001f,
           .decay = 0.02f,
           .release = 0.02f});
    b.Add({.wave = Wave::Noise,
           .start = 0.005f,
           .length = 0.02f,
           .gain = 0.2f,
           .attack = 0.0005f,
           .decay = 0.005f,
           .release = 0.005f,
           .filter = Filter::BandPass,
           .cutoff = 2500,
           .resonance = 1.5f});
}

// A steady pitch, since this one may be heard many times in a row; the short pulse an octave above
// sharpens its start.
void Countdown(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.09f,
           .freq = 1050,
           .gain = 0.6f,
           .attack = 0.001f,
           .decay = 0.025f,
           .release = 0.02f});
    b.Add({.wave = Wave::Square,
           .length = 0.02f,
           .freq = 2100,
           .gain = 0.12f,
           .attack = 0.0005f,
           .decay = 0.006f,
           .release = 0.005f});
}

// An alarm of six beeps that alternate between 880 and 660 Hz. They start 0.12 s apart and last
// 0.11 s, so a tiny gap separates them; the last starts at 0.6 s and ends at 0.71 s.
void TimeUp(EffectBuilder& b) {
    for (int i = 0; i < 6; ++i) {
        b.Add({.wave = Wave::Square,
               .start = 0.12f * i,
               .length = 0.11f,
               .freq = i % 2 == 0 ? 880.0f : 660.0f,
               .gain = 0.3f,
               .attack = 0.003f,
               .release = 0.02f,
               .duty = 0.35f,
               .filter = Filter::LowPass,
               .cutoff = 3000});
    }
}

// Three rising bells that overlap. The middle one is the loudest and rings longest, and the top
// one is kept lighter.
void Hint(EffectBuilder& b) {
    Bell(b, 0.0f, MidiToHz(88), 0.4f, 0.12f);
    Bell(b, 0.12f, MidiToHz(91), 0.45f, 0.14f);
    Bell(b, 0.24f, MidiToHz(96), 0.3f, 0.08f);
}

// Two bells a fifth apart (84 and 91), the second louder and longer. It starts at 0.1 s and lasts
// 0.4 s, so it fills the 0.5 s clip to its end.
void Correct(EffectBuilder& b) {
    Bell(b, 0.0f, MidiToHz(84), 0.45f, 0.06f);
    Bell(b, 0.1f, MidiToHz(91), 0.5f, 0.08f);
}

// Two pulses only 6 Hz apart beat against each other, which makes the harsh buzz. Both fall by a
// tenth, to 135 and 140.4 Hz, so the beating slows slightly with them.
void Wrong(EffectBuilder& b) {
    for (float f : {150.0f, 156.0f}) {
        b.Add({.wave = Wave::Square,
               .length = 0.4f,
               .freq = f,
               .freqEnd = f * 0.9f,
               .gain = 0.3f,
               .attack = 0.005f,
               .release = 0.06f,
               .filter = Filter::LowPass,
               .cutoff = 1200});
    }
}

void Money(EffectBuilder& b) {
    Chip(b, 0.0f, 0.08f, 83, 0.3f);
    Chip(b, 0.08f, 0.5f, 88, 0.3f, 0.15f);
    b.Add({.wave = Wave::Noise,
           .start = 0.08f,
           .length = 0.3f,
           .gain = 0.08f,
           .attack = 0.002f,
           .decay = 0.08f,
           .release = 0.05f,
           .filter = Filter::HighPass,
           .cutoff = 7000});
}

void Sparkle(EffectBuilder& b) {
    constexpr std::array<float, 8> kNotes = {84, 88, 91, 96, 93, 98, 100, 103};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // The bells start 0.06 s apart with up to 0.015 s of random delay. The delay is smaller
        // than the spacing, so the notes keep their order but lose their mechanical evenness. Each
        // rings for 0.25 s, so several sound at once.
        Bell(b, 0.06f * i + b.Random(0.0f, 0.015f), MidiToHz(kNotes[i]), 0.25f, 0.05f);
    }
}

void Magic(EffectBuilder& b) {
    // Three copies of one sweep, 0.08 of a semitone apart, make it shimmer. The same ratio is
    // applied to both ends, so the interval holds through the glide while the beating quickens,
    // from about 2.8 to 6 Hz between neighbours.
    for (float detune : {-0.08f, 0.0f, 0.08f}) {
        b.Add({.wave = Wave::Sine,
               .length = 0.9f,
               .freq = 600 * SemitoneRatio(detune),
               .freqEnd = 1300 * SemitoneRatio(detune),
               .gain = 0.2f,
               .attack = 0.3f,
               .release = 0.5f,
               .vibratoHz = 7,
               .vibratoDepth = 0.25f});
    }
    // Takes no start time, so the bells begin together with the sweep, while that is still
    // swelling in.
    Sparkle(b);
}

void Win(EffectBuilder& b) {
    constexpr std::array<float, 4> kNotes = {72, 76, 79, 84};
    // Only the first three notes run here; the fourth is held and written out below, because Chip
    // has no vibrato. Each lasts 0.13 s at steps of 0.12 s, so they join without a gap.
    for (std::size_t i = 0; i < 3; ++i) Chip(b, 0.12f * i, 0.13f, kNotes[i], 0.3f);
    b.Add({.wave = Wave::Square,
           .start = 0.36f,
           .length = 1.1f,
           .freq = MidiToHz(kNotes[3]),
           .gain = 0.3f,
           .attack = 0.005f,
           .decay = 0.6f,
           .release = 0.3f,
           .duty = 0.25f,
           .vibratoHz = 6,
           .vibratoDepth = 0.15f});
    // A C major chord under the held note. It shares that note's start and length, 0.36 and 1.1 s,
    // and the three must be moved together.
    for (float note : {60.0f, 64.0f, 67.0f}) {
        b.Add({.wave = Wave::Triangle,
               .start = 0.36f,
               .length = 1.1f,
               .freq = MidiToHz(note),
               .gain = 0.2f,
               .attack = 0.01f,
               .decay = 0.6f,
               .release = 0.3f});
    }
}

void Lose(EffectBuilder& b) {
    // Falls by one semitone at a time. The first three notes also sag by 0.3 of a semitone, and
    // the last, longer one by a whole semitone with vibrato, so the tune seems to give up.
    constexpr std::array<float, 4> kNotes = {67, 66, 65, 64};
    for (std::size_t i = 0; i < 3; ++i) {
        b.Add({.wave = Wave::Square,
               .start = 0.28f * i,
               .length = 0.26f,
               .freq = MidiToHz(kNotes[i]),
               .freqEnd = MidiToHz(kNotes[i] - 0.3f),
               .gain = 0.3f,
               .attack = 0.01f,
               .release = 0.06f,
               .duty = 0.5f,
               .filter = Filter::LowPass,
               .cutoff = 1400,
               .cutoffEnd = 900});
    }
    // Starts at 3 * 0.28 = 0.84 s, where a fourth pass of the loop would be, so a new step there
    // means a new start here.
    b.Add({.wave = Wave::Square,
           .start = 0.84f,
           .length = 0.66f,
           .freq = MidiToHz(kNotes[3]),
           .freqEnd = MidiToHz(kNotes[3] - 1),
           .gain = 0.3f,
           .attack = 0.01f,
           .decay = 0.5f,
           .release = 0.2f,
           .duty = 0.5f,
           .vibratoHz = 5,
           .vibratoDepth = 0.3f,
           .filter = Filter::LowPass,
           .cutoff = 1400,
           .cutoffEnd = 500});
}

void Bonus(EffectBuilder& b) {
    constexpr std::array<float, 6> kNotes = {72, 76, 79, 84, 88, 91};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // A run of six notes up the C major chord, over by 0.35 + 0.09 = 0.44 s.
        Chip(b, 0.07f * i, 0.09f, kNotes[i], 0.25f);
    }
    // Sounds from the start of the clip, under the run, and not after it.
    Money(b);
    // The closing bell comes in at 0.5 s, once the run is over, and lasts 0.6 s, so it decides the
    // 1.1 s of the clip.
    Bell(b, 0.5f, MidiToHz(96), 0.3f, 0.12f);
}

void Message(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.06f,
           .freq = 880,
           .freqEnd = 1320,
           .gain = 0.45f,
           .attack = 0.002f,
           .release = 0.01f});
    // Picks up at the pitch and the moment where the sweep ends, so the two are heard as one
    // gesture that rings out.
    Bell(b, 0.06f, 1320, 0.45f, 0.04f);
}

}  // namespace

void AddInterfacePresets(std::vector<Preset>& presets) {
    // Gains inside a design matter only relative to each other, because the finished clip is
    // scaled to the peak given here. A design that gains a later tone may need a longer time here
    // too: the last note of "money" ends at 0.58 s of 0.6. The name is both the key for
    // FindPreset, which returns the first match, and part of the noise seed, so renaming a preset
    // also changes its noise.
    presets.insert(presets.end(),
                   {
                       {"pickup", 0.2f, 0.7f, PickUp},    {"drop", 0.4f, 0.75f, Drop},
                       {"refuse", 0.32f, 0.7f, Refuse},   {"tap", 0.08f, 0.6f, Tap},
                       {"click", 0.07f, 0.6f, Click},     {"close", 0.13f, 0.6f, Close},
                       {"pop", 0.09f, 0.7f, Pop},         {"countdown", 0.1f, 0.6f, Countdown},
                       {"timeup", 0.74f, 0.75f, TimeUp},  {"hint", 0.8f, 0.65f, Hint},
                       {"correct", 0.5f, 0.7f, Correct},  {"wrong", 0.42f, 0.7f, Wrong},
                       {"money", 0.6f, 0.7f, Money},      {"sparkle", 0.8f, 0.6f, Sparkle},
                       {"magic", 0.95f, 0.65f, Magic},    {"win", 1.5f, 0.8f, Win},
                       {"lose", 1.55f, 0.75f, Lose},      {"bonus", 1.1f, 0.75f, Bonus},
                       {"message", 0.3f, 0.65f, Message},
                   });
}

}  // namespace ts::bake
