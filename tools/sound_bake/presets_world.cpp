// Sounds of things in the scenes: doors, water, impacts, machines, air and small objects.
#include "tools/sound_bake/presets.h"

namespace ts::bake {
namespace {

// A low body hitting something: a falling sine with a dull burst of noise.
void Thump(EffectBuilder& b, float start, float freq, float gain, float decay) {
    // Fields left out keep the defaults in Tone, and the designators have to follow its
    // declaration order. Five decay times bring the level below 1%, so the release has almost
    // nothing left to cut. With decay 0.05 the layer lasts 0.25 s, and the whole thump ends at
    // start + decay * 5.
    b.Add({.wave = Wave::Sine,
           .start = start,
           .length = decay * 5,
           .freq = freq,
           .freqEnd = freq * 0.4f,
           .gain = gain,
           .attack = 0.002f,
           .decay = decay,
           .release = 0.03f});
    // The noise decays 2.5 times faster than the sine and is shorter, so it marks the strike and
    // leaves the tail to the falling pitch.
    b.Add({.wave = Wave::Noise,
           .start = start,
           .length = decay * 3,
           .gain = gain * 0.5f,
           .attack = 0.001f,
           .decay = decay * 0.4f,
           .release = 0.02f,
           .filter = Filter::LowPass,
           .cutoff = 500});
}

// A creak runs until 0.55 s, then after a pause of 0.05 s the thump starts at 0.6 s and ends at
// 0.85 s.
void Door(EffectBuilder& b) {
    // With no decay set, the level holds from 0.08 s until the release begins at 0.4 s. The
    // resonance of 4 lifts what lies near the cutoff, and the 11 Hz vibrato roughens the pitch.
    b.Add({.wave = Wave::Saw,
           .length = 0.55f,
           .freq = 85,
           .freqEnd = 125,
           .gain = 0.5f,
           .attack = 0.08f,
           .release = 0.15f,
           .vibratoHz = 11,
           .vibratoDepth = 0.8f,
           .filter = Filter::BandPass,
           .cutoff = 900,
           .cutoffEnd = 1300,
           .resonance = 4});
    Thump(b, 0.6f, 110, 0.8f, 0.05f);
}

void Knock(EffectBuilder& b) {
    // The strikes start at 0, 0.15 and 0.3 s, so the last sine ends at 0.4 s. Each strike pairs a
    // pitched body with a shorter click.
    for (int i = 0; i < 3; ++i) {
        const float at = 0.15f * i;
        b.Add({.wave = Wave::Sine,
               .start = at,
               .length = 0.1f,
               .freq = 190,
               .freqEnd = 120,
               .gain = 0.7f,
               .attack = 0.001f,
               .decay = 0.025f,
               .release = 0.02f});
        // The click starts together with the sine and must share its start time, or one strike
        // would be heard as two.
        b.Add({.wave = Wave::Noise,
               .start = at,
               .length = 0.05f,
               .gain = 0.4f,
               .attack = 0.0005f,
               .decay = 0.01f,
               .release = 0.01f,
               .filter = Filter::BandPass,
               .cutoff = 900,
               .resonance = 2});
    }
}

void Splash(EffectBuilder& b) {
    // The cutoff sweeps down from 7000 to 700 Hz while the level decays, so the splash turns dull
    // as it fades.
    b.Add({.wave = Wave::Noise,
           .length = 0.7f,
           .gain = 0.6f,
           .attack = 0.01f,
           .decay = 0.18f,
           .release = 0.2f,
           .filter = Filter::LowPass,
           .cutoff = 7000,
           .cutoffEnd = 700});
    // Droplets are scattered over the noise. The latest can start just before 0.55 s and ends
    // before 0.6 s, inside the 0.7 s of the noise.
    for (int i = 0; i < 7; ++i) {
        // The pitch is drawn once and kept, because freqEnd has to be 1.8 times the same value: a
        // drop drawn at 1000 Hz chirps up to 1800 Hz.
        const float f = b.Random(700, 1800);
        b.Add({.wave = Wave::Sine,
               .start = b.Random(0.05f, 0.55f),
               .length = 0.05f,
               .freq = f,
               .freqEnd = f * 1.8f,
               .gain = 0.15f,
               .attack = 0.002f,
               .decay = 0.015f,
               .release = 0.01f});
    }
}

void Drip(EffectBuilder& b) {
    // The second drop repeats the first 0.12 s later at gain 0.2 instead of 0.7, so it sounds like
    // an echo.
    for (int i = 0; i < 2; ++i) {
        b.Add({.wave = Wave::Sine,
               .start = 0.12f * i,
               .length = 0.08f,
               .freq = 600,
               .freqEnd = 1700,
               .gain = i == 0 ? 0.7f : 0.2f,
               .attack = 0.001f,
               .decay = 0.02f,
               .release = 0.02f});
    }
}

void Bubbles(EffectBuilder& b) {
    // Twelve short rising chirps at random times, which may overlap. Each rises by the same ratio
    // of 2.2, a little over an octave, whatever its starting pitch, and the latest ends before
    // 0.92 s.
    for (int i = 0; i < 12; ++i) {
        const float f = b.Random(250, 700);
        b.Add({.wave = Wave::Sine,
               .start = b.Random(0.0f, 0.85f),
               .length = 0.07f,
               .freq = f,
               .freqEnd = f * 2.2f,
               .gain = 0.3f,
               .attack = 0.002f,
               .decay = 0.02f,
               .release = 0.02f});
    }
}

void Crash(EffectBuilder& b) {
    // This layer is the longest and sets the end of the crash at 1.1 s; the thumps and the ringing
    // tones end inside it.
    b.Add({.wave = Wave::Noise,
           .length = 1.1f,
           .gain = 0.7f,
           .attack = 0.002f,
           .decay = 0.3f,
           .release = 0.3f,
           .filter = Filter::LowPass,
           .cutoff = 9000,
           .cutoffEnd = 900});
    // The first thump coincides with the noise burst. The second is lower, quieter and shorter,
    // like a piece landing after the main blow.
    Thump(b, 0.0f, 90, 0.9f, 0.08f);
    Thump(b, 0.18f, 70, 0.6f, 0.06f);
    // The four pitches are not whole multiples of each other (1187 / 523 is about 2.27), so they
    // ring like separate pieces of metal and not as one note. Random starts spread them over the
    // first quarter second, and the low gain of 0.06 keeps their sum below the noise.
    for (float f : {523.0f, 1187.0f, 1931.0f, 2870.0f}) {
        b.Add({.wave = Wave::Square,
               .start = b.Random(0.0f, 0.25f),
               .length = 0.6f,
               .freq = f,
               .gain = 0.06f,
               .attack = 0.001f,
               .decay = 0.12f,
               .release = 0.1f,
               .duty = 0.3f});
    }
}

void Thud(EffectBuilder& b) {
    // With decay 0.07 the thump lasts 0.35 s.
    Thump(b, 0.0f, 120, 0.9f, 0.07f);
}

void Punch(EffectBuilder& b) {
    // A higher and shorter thump than in Thud, ending at 0.225 s. The band-passed noise below adds
    // the slap on top and is over after 0.06 s.
    Thump(b, 0.0f, 160, 0.8f, 0.045f);
    b.Add({.wave = Wave::Noise,
           .length = 0.06f,
           .gain = 0.5f,
           .attack = 0.0005f,
           .decay = 0.015f,
           .release = 0.02f,
           .filter = Filter::BandPass,
           .cutoff = 1300,
           .resonance = 1});
}

void Shock(EffectBuilder& b) {
    // A duty of 0.1 gives narrow pulses, which are rich in high harmonics for the filter at 2200
    // Hz to pick out. Vibrato of 3 semitones at 35 Hz is too fast to follow as a melody and is
    // heard as a harsh buzz.
    b.Add({.wave = Wave::Square,
           .length = 0.75f,
           .freq = 120,
           .freqEnd = 90,
           .gain = 0.35f,
           .attack = 0.005f,
           .release = 0.15f,
           .duty = 0.1f,
           .vibratoHz = 35,
           .vibratoDepth = 3,
           .filter = Filter::BandPass,
           .cutoff = 2200,
           .resonance = 1});
    // Crackles of 20 ms with a decay of 4 ms are little more than clicks. The latest ends before
    // 0.72 s, so none outlasts the buzz, which stops at 0.75 s.
    for (int i = 0; i < 14; ++i) {
        b.Add({.wave = Wave::Noise,
               .start = b.Random(0.0f, 0.7f),
               .length = 0.02f,
               .gain = 0.5f,
               .attack = 0.0005f,
               .decay = 0.004f,
               .release = 0.005f,
               .filter = Filter::HighPass,
               .cutoff = 3500});
    }
}

void Ring(EffectBuilder& b) {
    // Each burst is a warble of 14 short tones. The first burst ends at 0.032 * 13 + 0.03 = 0.446
    // s, the second starts at 0.6 s and ends at 1.046 s.
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 14; ++i) {
            // Tones start every 32 ms but last 30 ms, so they never overlap. The short attack and
            // release bring each one to silence before the pitch changes, which avoids a click at
            // the switch.
            b.Add({.wave = Wave::Sine,
                   .start = 0.6f * burst + 0.032f * i,
                   .length = 0.03f,
                   .freq = i % 2 == 0 ? 1250.0f : 1550.0f,
                   .gain = 0.5f,
                   .attack = 0.002f,
                   .release = 0.004f});
        }
    }
}

void Shutter(EffectBuilder& b) {
    // Two identical clicks 0.09 s apart, each made of high-passed noise for the snap and a short
    // falling sine for the body.
    for (float at : {0.0f, 0.09f}) {
        b.Add({.wave = Wave::Noise,
               .start = at,
               .length = 0.04f,
               .gain = 0.7f,
               .attack = 0.0005f,
               .decay = 0.008f,
               .release = 0.01f,
               .filter = Filter::HighPass,
               .cutoff = 2200});
        b.Add({.wave = Wave::Sine,
               .start = at,
               .length = 0.04f,
               .freq = 320,
               .freqEnd = 200,
               .gain = 0.3f,
               .attack = 0.0005f,
               .decay = 0.01f,
               .release = 0.01f});
    }
}

void Engine(EffectBuilder& b) {
    // Pitch and cutoff both rise by about an octave. The cutoff therefore stays near the seventh
    // harmonic (350 / 48 and 700 / 95 are both about 7.3), and the tone keeps its colour as the
    // engine speeds up.
    b.Add({.wave = Wave::Saw,
           .length = 1.5f,
           .freq = 48,
           .freqEnd = 95,
           .gain = 0.6f,
           .attack = 0.15f,
           .release = 0.5f,
           .vibratoHz = 9,
           .vibratoDepth = 0.6f,
           .filter = Filter::LowPass,
           .cutoff = 350,
           .cutoffEnd = 700});
    // A quiet bed of noise with the same length and release as the saw, so both layers fade out
    // together.
    b.Add({.wave = Wave::Noise,
           .length = 1.5f,
           .gain = 0.15f,
           .attack = 0.2f,
           .release = 0.5f,
           .filter = Filter::LowPass,
           .cutoff = 300,
           .cutoffEnd = 600});
}

void Wind(EffectBuilder& b) {
    // The level rises for 0.35 s, holds until 0.55 s and then takes 0.6 s to fade, which keeps the
    // gust free of a hard edge.
    b.Add({.wave = Wave::Noise,
           .length = 1.15f,
           .gain = 0.8f,
           .attack = 0.35f,
           .release = 0.6f,
           .filter = Filter::BandPass,
           .cutoff = 500,
           .cutoffEnd = 1300,
           .resonance = 1.2f});
}

void Whoosh(EffectBuilder& b) {
    // Attack and release add up to the length, so the level peaks at 0.25 s and falls at once.
    // Changing one of the three times alone brings in a plateau or an overlap. The cutoff climbs
    // three octaves meanwhile.
    b.Add({.wave = Wave::Noise,
           .length = 0.55f,
           .gain = 0.8f,
           .attack = 0.25f,
           .release = 0.3f,
           .filter = Filter::BandPass,
           .cutoff = 350,
           .cutoffEnd = 2800,
           .resonance = 1.5f});
}

void Swish(EffectBuilder& b) {
    // Half as long as Whoosh and pitched higher, with a quick 0.06 s rise, so it reads as a small
    // fast object.
    b.Add({.wave = Wave::Noise,
           .length = 0.28f,
           .gain = 0.8f,
           .attack = 0.06f,
           .release = 0.2f,
           .filter = Filter::BandPass,
           .cutoff = 1500,
           .cutoffEnd = 6000,
           .resonance = 1.2f});
}

void Beep(EffectBuilder& b) {
    // Leaving freqEnd and decay at 0 keeps pitch and level steady between the short attack and
    // release.
    b.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 1000,
           .gain = 0.5f,
           .attack = 0.005f,
           .release = 0.02f});
}

void Heartbeat(EffectBuilder& b) {
    // The second beat is lower and softer. It starts at 0.24 s, just before the first one ends at
    // 0.25 s, and is over at 0.49 s.
    Thump(b, 0.0f, 70, 0.9f, 0.05f);
    Thump(b, 0.24f, 60, 0.7f, 0.05f);
}

void Dig(EffectBuilder& b) {
    // The scrape lasts until 0.25 s and the thump of falling earth starts at 0.2 s, so the two
    // overlap and sound like one movement.
    b.Add({.wave = Wave::Noise,
           .length = 0.25f,
           .gain = 0.6f,
           .attack = 0.04f,
           .decay = 0.08f,
           .release = 0.05f,
           .filter = Filter::BandPass,
           .cutoff = 800,
           .cutoffEnd = 1200,
           .resonance = 1.5f});
    Thump(b, 0.2f, 100, 0.6f, 0.04f);
}

void Rustle(EffectBuilder& b) {
    // Eighteen overlapping grains of noise. A random cutoff gives each its own brightness, and the
    // soft 10 ms attack keeps them from sounding like the crackles in Shock.
    for (int i = 0; i < 18; ++i) {
        b.Add({.wave = Wave::Noise,
               .start = b.Random(0.0f, 0.42f),
               .length = 0.05f,
               .gain = 0.35f,
               .attack = 0.01f,
               .release = 0.03f,
               .filter = Filter::HighPass,
               .cutoff = b.Random(2000, 4500)});
    }
}

void Clink(EffectBuilder& b) {
    // Each row holds frequency in Hz, gain and decay time. Higher partials are quieter and die
    // sooner, and their ratios of about 1 : 1.6 : 2.3 are not whole numbers, which gives a
    // metallic ring.
    constexpr float kPartials[][3] = {{2600, 0.5f, 0.15f}, {4150, 0.3f, 0.1f}, {6020, 0.2f, 0.06f}};
    for (const auto& p : kPartials) {
        b.Add({.wave = Wave::Sine,
               .length = 0.48f,
               .freq = p[0],
               .gain = p[1],
               .attack = 0.001f,
               .decay = p[2],
               .release = 0.05f});
    }
}

void Rise(EffectBuilder& b) {
    // The glide is exponential, so it rises evenly in pitch: halfway through the two octaves it is
    // at 600 Hz, not 750 Hz.
    b.Add({.wave = Wave::Triangle,
           .length = 0.75f,
           .freq = 300,
           .freqEnd = 1200,
           .gain = 0.5f,
           .attack = 0.02f,
           .release = 0.2f,
           .vibratoHz = 8,
           .vibratoDepth = 0.2f});
}

void Fall(EffectBuilder& b) {
    // The mirror of Rise, gliding down by a little more than two octaves with a slower and
    // slightly deeper vibrato.
    b.Add({.wave = Wave::Sine,
           .length = 0.75f,
           .freq = 1400,
           .freqEnd = 300,
           .gain = 0.6f,
           .attack = 0.01f,
           .release = 0.15f,
           .vibratoHz = 7,
           .vibratoDepth = 0.3f});
}

void Slip(EffectBuilder& b) {
    // The upward slide ends at 0.25 s, and the landing follows after a gap of 30 ms and ends at
    // 0.48 s.
    b.Add({.wave = Wave::Sine,
           .length = 0.25f,
           .freq = 400,
           .freqEnd = 1900,
           .gain = 0.5f,
           .attack = 0.005f,
           .release = 0.05f});
    Thump(b, 0.28f, 110, 0.8f, 0.04f);
}

}  // namespace

void AddWorldPresets(std::vector<Preset>& presets) {
    // The functions above are local to this file, so a new one is reachable elsewhere only through
    // a row here. In each row the first number is at least the time at which the latest layer
    // ends, for example 0.9 for a door that ends at 0.85 s. Keep it so when changing a start or a
    // length, since AddTone drops whatever runs past its buffer.
    presets.insert(presets.end(), {
                                      {"door", 0.9f, 0.8f, Door},
                                      {"knock", 0.45f, 0.85f, Knock},
                                      {"splash", 0.75f, 0.75f, Splash},
                                      {"drip", 0.22f, 0.7f, Drip},
                                      {"bubbles", 1.0f, 0.65f, Bubbles},
                                      {"crash", 1.15f, 0.9f, Crash},
                                      {"thud", 0.36f, 0.85f, Thud},
                                      {"punch", 0.24f, 0.85f, Punch},
                                      {"shock", 0.8f, 0.7f, Shock},
                                      {"ring", 1.05f, 0.6f, Ring},
                                      {"shutter", 0.16f, 0.8f, Shutter},
                                      {"engine", 1.5f, 0.75f, Engine},
                                      {"wind", 1.15f, 0.7f, Wind},
                                      {"whoosh", 0.55f, 0.7f, Whoosh},
                                      {"swish", 0.28f, 0.7f, Swish},
                                      {"beep", 0.17f, 0.5f, Beep},
                                      {"heartbeat", 0.5f, 0.85f, Heartbeat},
                                      {"dig", 0.42f, 0.8f, Dig},
                                      {"rustle", 0.48f, 0.55f, Rustle},
                                      {"clink", 0.48f, 0.6f, Clink},
                                      {"rise", 0.75f, 0.6f, Rise},
                                      {"fall", 0.75f, 0.6f, Fall},
                                      {"slip", 0.5f, 0.75f, Slip},
                                  });
}

}  // namespace ts::bake
