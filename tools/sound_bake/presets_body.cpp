// Sounds that people and animals make: laughs, cries, sighs, kisses and the like. Voices are
// a buzzing saw shaped by two formant filters, which is enough to read as "ha" or "waah".
#include "tools/sound_bake/presets.h"

namespace ts::bake {
namespace {

// Centre frequencies in Hz of the two band-pass filters that Voice applies, lower one first.
struct Vowel {
    float f1, f2;
};
constexpr Vowel kA{800, 1250};
constexpr Vowel kO{500, 900};
constexpr Vowel kU{350, 800};
constexpr Vowel kE{550, 1800};

// Start and length are in seconds. The pitches are in Hz, and the voice glides from the first to
// the second over the syllable.
struct Syllable {
    float start, length, pitch, pitchEnd;
    Vowel vowel;
    float gain;
    float breath;  // noise mixed in, relative to gain
};

// Sings one syllable in up to three layers with the same timing: the saw through the first
// formant, the same saw at half the gain through the second, and breath noise. The two saws must
// share pitch and vibrato, or they would be heard as two voices. Times are absolute within the
// clip, so callers place syllables one after another themselves.
void Voice(EffectBuilder& b, const Syllable& s, float vibratoHz = 0, float vibratoDepth = 0) {
    // Attack and release scale with the length and together take half of it, so even a short
    // syllable keeps a steady middle. A 0.13 s "ha" rises in about 0.02 s and fades over about
    // 0.045 s.
    const float attack = s.length * 0.15f;
    const float release = s.length * 0.35f;
    // Designated initialisers have to follow the order in which Tone declares its fields; those
    // left out keep Tone's defaults.
    b.Add({.wave = Wave::Saw,
           .start = s.start,
           .length = s.length,
           .freq = s.pitch,
           .freqEnd = s.pitchEnd,
           .gain = s.gain,
           .attack = attack,
           .release = release,
           .vibratoHz = vibratoHz,
           .vibratoDepth = vibratoDepth,
           .filter = Filter::BandPass,
           .cutoff = s.vowel.f1,
           .resonance = 5});
    b.Add({.wave = Wave::Saw,
           .start = s.start,
           .length = s.length,
           .freq = s.pitch,
           .freqEnd = s.pitchEnd,
           .gain = s.gain * 0.5f,
           .attack = attack,
           .release = release,
           .vibratoHz = vibratoHz,
           .vibratoDepth = vibratoDepth,
           .filter = Filter::BandPass,
           .cutoff = s.vowel.f2,
           .resonance = 6});
    // The breath goes through the second formant with a wider filter and starts twice as fast as
    // the voice, so it leads into the syllable. With gain 0.6 and breath 0.4 its gain is 0.24.
    if (s.breath > 0) {
        b.Add({.wave = Wave::Noise,
               .start = s.start,
               .length = s.length,
               .gain = s.gain * s.breath,
               .attack = attack * 0.5f,
               .release = release,
               .filter = Filter::BandPass,
               .cutoff = s.vowel.f2,
               .resonance = 1.5f});
    }
}

void Laugh(EffectBuilder& b) {
    for (int i = 0; i < 5; ++i) {
        // Each "ha" starts about 18 Hz lower than the one before: 310, 292, 274, 256, 238. The
        // random 6 Hz either way is smaller than half that step, so the order always falls while
        // the steps stay uneven. The draw comes from the variant's seeded generator, so a given
        // variant repeats exactly.
        const float pitch = 310.0f - 18.0f * i + b.Random(-6, 6);
        Voice(b, {.start = 0.2f * i,
                  .length = 0.13f,
                  .pitch = pitch,
                  .pitchEnd = pitch * 0.85f,
                  .vowel = kA,
                  .gain = 0.6f,
                  .breath = 0.4f});
    }
}

// One long wail, then two short sobs at 0.95 and 1.25 s. The pause of 0.15 s after the wail reads
// as a catch of breath.
void Cry(EffectBuilder& b) {
    Voice(b,
          {.start = 0,
           .length = 0.8f,
           .pitch = 430,
           .pitchEnd = 360,
           .vowel = kA,
           .gain = 0.6f,
           .breath = 0.2f},
          6, 0.6f);
    for (int i = 0; i < 2; ++i) {
        Voice(b,
              {.start = 0.95f + 0.3f * i,
               .length = 0.22f,
               .pitch = 400,
               .pitchEnd = 330,
               .vowel = kU,
               .gain = 0.5f,
               .breath = 0.3f},
              7, 0.5f);
    }
}

void Sigh(EffectBuilder& b) {
    // The breath carries this sound: slow to rise, long to fade, with a filter that sinks from
    // 1000 to 500 Hz as the air runs out.
    b.Add({.wave = Wave::Noise,
           .length = 1.1f,
           .gain = 0.7f,
           .attack = 0.25f,
           .release = 0.7f,
           .filter = Filter::BandPass,
           .cutoff = 1000,
           .cutoffEnd = 500,
           .resonance = 1.5f});
    // A faint voice inside the breath. Its own breath is 0 because the noise above already
    // supplies it.
    Voice(b, {.start = 0.1f,
              .length = 0.9f,
              .pitch = 240,
              .pitchEnd = 170,
              .vowel = kO,
              .gain = 0.25f,
              .breath = 0});
}

// Uses a vowel of its own, with higher formants than the shared ones, because the pitch starts at
// 880 Hz and would lie above the first formant of kA. It rises where most of the other voices
// fall.
void Scream(EffectBuilder& b) {
    Voice(b,
          {.start = 0,
           .length = 0.85f,
           .pitch = 880,
           .pitchEnd = 1050,
           .vowel = {1000, 2200},
           .gain = 0.6f,
           .breath = 0.3f},
          9, 0.7f);
}

// A low, short syllable with the dark vowel; breath at half the voice's gain makes it rough.
void Grunt(EffectBuilder& b) {
    Voice(b, {.start = 0,
              .length = 0.25f,
              .pitch = 140,
              .pitchEnd = 105,
              .vowel = kU,
              .gain = 0.8f,
              .breath = 0.5f});
}

// Air drawn in with a rising filter, then a voice that rises too. The voice starts at 0.12 s,
// before the noise ends at 0.2 s, so the two join into one sound.
void Gasp(EffectBuilder& b) {
    b.Add({.wave = Wave::Noise,
           .length = 0.2f,
           .gain = 0.6f,
           .attack = 0.08f,
           .release = 0.08f,
           .filter = Filter::BandPass,
           .cutoff = 1400,
           .cutoffEnd = 2000,
           .resonance = 2});
    Voice(b, {.start = 0.12f,
              .length = 0.3f,
              .pitch = 300,
              .pitchEnd = 420,
              .vowel = kO,
              .gain = 0.5f,
              .breath = 0.3f});
}

// A rising tone for the pucker, then a 0.04 s burst of noise for the smack. The burst starts at
// 0.12 s, exactly where the tone ends, so moving one means moving the other.
void Kiss(EffectBuilder& b) {
    b.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 650,
           .freqEnd = 1500,
           .gain = 0.4f,
           .attack = 0.03f,
           .release = 0.04f});
    b.Add({.wave = Wave::Noise,
           .start = 0.12f,
           .length = 0.04f,
           .gain = 0.8f,
           .attack = 0.0005f,
           .decay = 0.008f,
           .release = 0.01f,
           .filter = Filter::BandPass,
           .cutoff = 2200,
           .resonance = 1.5f});
}

// The flutter comes from a fast, wide vibrato on a low pulse wave, while the closing filter dulls
// it towards the end. The quieter noise below adds air.
void Fart(EffectBuilder& b) {
    b.Add({.wave = Wave::Square,
           .length = 0.65f,
           .freq = 95,
           .freqEnd = 65,
           .gain = 0.6f,
           .attack = 0.01f,
           .decay = 0.45f,
           .release = 0.15f,
           .duty = 0.3f,
           .vibratoHz = 17,
           .vibratoDepth = 1.5f,
           .filter = Filter::LowPass,
           .cutoff = 700,
           .cutoffEnd = 350});
    b.Add({.wave = Wave::Noise,
           .length = 0.6f,
           .gain = 0.2f,
           .attack = 0.01f,
           .decay = 0.3f,
           .release = 0.15f,
           .filter = Filter::LowPass,
           .cutoff = 500});
}

// Two bites 0.17 s apart, each a crunch of noise over a low thud. Eat reuses this and counts on it
// being over by 0.27 s.
void Chomp(EffectBuilder& b) {
    for (float at : {0.0f, 0.17f}) {
        b.Add({.wave = Wave::Noise,
               .start = at,
               .length = 0.1f,
               .gain = 0.6f,
               .attack = 0.002f,
               .decay = 0.025f,
               .release = 0.02f,
               .filter = Filter::BandPass,
               .cutoff = 1600,
               .resonance = 1.2f});
        b.Add({.wave = Wave::Sine,
               .start = at,
               .length = 0.08f,
               .freq = 210,
               .freqEnd = 120,
               .gain = 0.5f,
               .attack = 0.002f,
               .decay = 0.02f,
               .release = 0.02f});
    }
}

// Two quick upward chirps, at 0 and 0.14 s, with a gap of 0.03 s between them.
void Squeak(EffectBuilder& b) {
    for (int i = 0; i < 2; ++i) {
        b.Add({.wave = Wave::Sine,
               .start = 0.14f * i,
               .length = 0.11f,
               .freq = 2300,
               .freqEnd = 3100,
               .gain = 0.5f,
               .attack = 0.01f,
               .release = 0.04f,
               .vibratoHz = 22,
               .vibratoDepth = 0.8f});
    }
}

void Eat(EffectBuilder& b) {
    Chomp(b);
    // A contented "mm" after the bites: it starts at 0.32 s, clear of the second one, and rises
    // slightly.
    Voice(b, {.start = 0.32f,
              .length = 0.3f,
              .pitch = 200,
              .pitchEnd = 230,
              .vowel = kE,
              .gain = 0.35f,
              .breath = 0});
}

}  // namespace

void AddBodyPresets(std::vector<Preset>& presets) {
    // Each entry gives the name, the clip's length in seconds, its peak level and the function
    // that draws it. The length sets the buffer, so it must reach past the last tone: the last
    // "ha" of the laugh ends at 0.8 + 0.13 = 0.93 s, within 0.95. Variants change pitch but not
    // timing, so one length serves them all.
    presets.insert(presets.end(), {
                                      {"laugh", 0.95f, 0.7f, Laugh},
                                      {"cry", 1.6f, 0.7f, Cry},
                                      {"sigh", 1.15f, 0.6f, Sigh},
                                      {"scream", 0.9f, 0.65f, Scream},
                                      {"grunt", 0.28f, 0.75f, Grunt},
                                      {"gasp", 0.45f, 0.65f, Gasp},
                                      {"kiss", 0.2f, 0.65f, Kiss},
                                      {"fart", 0.7f, 0.75f, Fart},
                                      {"chomp", 0.3f, 0.8f, Chomp},
                                      {"squeak", 0.28f, 0.55f, Squeak},
                                      {"eat", 0.65f, 0.75f, Eat},
                                  });
}

}  // namespace ts::bake
