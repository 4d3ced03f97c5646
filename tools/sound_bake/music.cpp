/*
 * Renders background music by laying synthesised notes into one long buffer of samples. A table of
 * bars gives each bar's chord and tune; the renderer walks it and derives the bass, arpeggio and
 * drums from the chord and the beat, so a new bar needs only its triad and its melody. The small
 * instrument functions each add their tones to the shared buffer at a time in seconds and pass
 * along one noise generator. When all the bars are in, the part past the loop point is folded back
 * onto the start and the level is set.
 */
#include "tools/sound_bake/music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sound_bake/synth.h"

namespace ts::bake {
namespace {

constexpr float kBeat = 0.5f;  // 120 beats per minute
constexpr int kBeatsPerBar = 4;
// Has to cover the longest overhang. The last melody note starts at 23 s, its echo at 23.375 s,
// and that lasts 0.69 s, so it reaches about 24.07 s in a 24 s loop.
constexpr float kTail = 2.0f;  // notes still ringing past the loop point wrap to its start

struct Note {
    float beat;   // from the start of the bar
    float beats;  // length
    int midi;
};

// The first chord note also sets the bass line, so a triad given in another inversion would change
// the bass as well.
struct Bar {
    std::array<int, 3> chord;  // triad, MIDI, lowest first
    std::vector<Note> melody;
};

// Twelve bars in C: a tune, its answer, and a bridge whose last bar leads back to the top.
std::vector<Bar> MainTheme() {
    // Melody times are in beats and stay within the four beats of their bar. Bars eight and twelve
    // stop at 3.5, which leaves a short rest before the next phrase.
    constexpr std::array<int, 3> C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60};
    return {
        {C, {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 72}}},
        {G, {{0, 0.5f, 74}, {0.5f, 0.5f, 76}, {1, 0.5f, 74}, {1.5f, 0.5f, 71}, {2, 2, 67}}},
        {Am, {{0, 1, 72}, {1, 1, 76}, {2, 1, 81}, {3, 0.5f, 79}, {3.5f, 0.5f, 76}}},
        {F, {{0, 1.5f, 77}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 72}}},
        {C,
         {{0, 1, 79},
          {1, 0.5f, 76},
          {1.5f, 0.5f, 79},
          {2, 1, 84},
          {3, 0.5f, 83},
          {3.5f, 0.5f, 81}}},
        {G, {{0, 1.5f, 79}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 74}}},
        {Am,
         {{0, 0.5f, 76},
          {0.5f, 0.5f, 72},
          {1, 0.5f, 76},
          {1.5f, 0.5f, 81},
          {2, 1, 79},
          {3, 1, 76}}},
        {F, {{0, 1, 77}, {1, 1, 81}, {2, 1.5f, 79}}},
        {F,
         {{0, 0.5f, 81},
          {0.5f, 0.5f, 79},
          {1, 0.5f, 77},
          {1.5f, 0.5f, 72},
          {2, 1, 77},
          {3, 1, 81}}},
        {G, {{0, 0.5f, 83}, {0.5f, 0.5f, 81}, {1, 0.5f, 79}, {1.5f, 0.5f, 74}, {2, 2, 79}}},
        {Am, {{0, 1, 84}, {1, 0.5f, 83}, {1.5f, 0.5f, 81}, {2, 1, 76}, {3, 1, 81}}},
        {G, {{0, 1, 79}, {1, 0.5f, 77}, {1.5f, 0.5f, 76}, {2, 1.5f, 74}}},
    };
}

// Adds one note of the tune; the same voice plays the echo, with a lower gain. It sounds for 92%
// of its written length, so a one-beat note of 0.5 s lasts 0.46 s and repeated notes stay
// separate.
void Lead(std::vector<float>& out, Noise& noise, float at, float length, int midi, float gain) {
    AddTone(out,
            {.wave = Wave::Square,
             .start = at,
             .length = length * 0.92f,
             .freq = MidiToHz(static_cast<float>(midi)),
             .gain = gain,
             .attack = 0.01f,
             .decay = 0.6f,
             .release = 0.05f,
             .duty = 0.25f,
             .vibratoHz = 5.5f,
             .vibratoDepth = 0.08f,
             .filter = Filter::LowPass,
             .cutoff = 3500},
            noise);
}

// Lasts 0.225 s, just under the 0.25 s between bass steps, so each step is heard as a new note.
void Bass(std::vector<float>& out, Noise& noise, float at, int midi) {
    AddTone(out,
            {.wave = Wave::Triangle,
             .start = at,
             .length = kBeat * 0.45f,
             .freq = MidiToHz(static_cast<float>(midi)),
             .gain = 0.5f,
             .attack = 0.005f,
             .decay = 0.3f,
             .release = 0.03f},
            noise);
}

// Lasts 0.11 s of the 0.125 s between steps. The gain is low because sixteen of these play in
// every bar under the tune.
void Arpeggio(std::vector<float>& out, Noise& noise, float at, int midi) {
    AddTone(out,
            {.wave = Wave::Square,
             .start = at,
             .length = kBeat * 0.22f,
             .freq = MidiToHz(static_cast<float>(midi)),
             .gain = 0.07f,
             .attack = 0.003f,
             .decay = 0.05f,
             .release = 0.02f,
             .duty = 0.125f},
            noise);
}

// The fall from 150 to 40 Hz makes the thump; a steady pitch would sound like a plain low note.
void Kick(std::vector<float>& out, Noise& noise, float at) {
    AddTone(out,
            {.wave = Wave::Sine,
             .start = at,
             .length = 0.25f,
             .freq = 150,
             .freqEnd = 40,
             .gain = 0.6f,
             .attack = 0.001f,
             .decay = 0.07f,
             .release = 0.03f},
            noise);
}

// Two layers that start together: filtered noise for the rattle and, below, a short falling tone
// for the drum's body.
void Snare(std::vector<float>& out, Noise& noise, float at) {
    AddTone(out,
            {.wave = Wave::Noise,
             .start = at,
             .length = 0.18f,
             .gain = 0.25f,
             .attack = 0.001f,
             .decay = 0.05f,
             .release = 0.03f,
             .filter = Filter::BandPass,
             .cutoff = 1800,
             .resonance = 0.8f},
            noise);
    AddTone(out,
            {.wave = Wave::Triangle,
             .start = at,
             .length = 0.08f,
             .freq = 220,
             .freqEnd = 160,
             .gain = 0.2f,
             .attack = 0.001f,
             .decay = 0.03f,
             .release = 0.02f},
            noise);
}

// The gain is left to the caller, so that hats on and off the beat can differ.
void Hat(std::vector<float>& out, Noise& noise, float at, float gain) {
    AddTone(out,
            {.wave = Wave::Noise,
             .start = at,
             .length = 0.05f,
             .gain = gain,
             .attack = 0.0005f,
             .decay = 0.012f,
             .release = 0.01f,
             .filter = Filter::HighPass,
             .cutoff = 8000},
            noise);
}

std::vector<float> RenderMain() {
    const auto bars = MainTheme();
    const float barLength = kBeat * kBeatsPerBar;
    const float loopLength = barLength * static_cast<float>(bars.size());
    // Twelve bars of 2 s make 24 s. Rounding gives a whole number of samples, and both the fold
    // and the final resize use this same count.
    const auto loopSamples = static_cast<std::size_t>(std::lround(loopLength * kSampleRate));
    std::vector<float> out(loopSamples + static_cast<std::size_t>(kTail * kSampleRate));
    // The seed is fixed and the generator is shared by all the instruments, so adding or moving a
    // call may change the noise that later hits draw.
    Noise noise(0x5EED);

    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar& bar = bars[b];
        const float t0 = barLength * static_cast<float>(b);
        // An octave below the chord's lowest note: C starts at 60, so its bass root is 48.
        const int root = bar.chord[0] - 12;
        // Semitones above the root, one per half beat: root, octave (12) and fifth (7). Over C the
        // line is 48, 48, 60, 48, 55, 48, 60, 55.
        constexpr std::array<int, 8> kBassSteps = {0, 0, 12, 0, 7, 0, 12, 7};
        for (std::size_t i = 0; i < kBassSteps.size(); ++i) {
            Bass(out, noise, t0 + kBeat * 0.5f * i, root + kBassSteps[i]);
        }
        // Up and back down the triad, one octave higher and four times a bar; C gives 72, 76, 79,
        // 76.
        constexpr std::array<int, 4> kArpOrder = {0, 1, 2, 1};
        for (int i = 0; i < kBeatsPerBar * 4; ++i) {
            Arpeggio(out, noise, t0 + kBeat * 0.25f * i, bar.chord[kArpOrder[i % 4]] + 12);
        }
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const float at = t0 + kBeat * beat;
            // Beats count from 0, so the kick falls on the first and third beats and the snare on
            // the second and fourth.
            if (beat % 2 == 0) Kick(out, noise, at);
            if (beat % 2 == 1) Snare(out, noise, at);
            Hat(out, noise, at, 0.06f);
            // The hat between the beats is the louder one, which gives the rhythm its lift.
            Hat(out, noise, at + kBeat * 0.5f, 0.1f);
        }
        for (const Note& n : bar.melody) {
            const float at = t0 + n.beat * kBeat;
            Lead(out, noise, at, n.beats * kBeat, n.midi, 0.2f);
            // A soft echo three sixteenths later fills the gaps of the tune.
            Lead(out, noise, at + kBeat * 0.75f, n.beats * kBeat, n.midi, 0.06f);
        }
    }

    // Adds the tail to the opening samples instead of cutting it off, so notes that cross the loop
    // point ring on when the track repeats.
    for (std::size_t i = loopSamples; i < out.size(); ++i) out[i - loopSamples] += out[i];
    out.resize(loopSamples);
    // Comes after the fold, because the added tail can raise the peak at the start.
    ScaleToPeak(out, 0.6f);
    return out;
}

}  // namespace

const std::vector<MusicTrack>& AllMusic() {
    // Holds only names and functions, so listing the tracks renders nothing. The list is built on
    // first use and never changes, which keeps the pointers from FindMusic valid.
    static const std::vector<MusicTrack> tracks = {{"main", RenderMain}};
    return tracks;
}

const MusicTrack* FindMusic(std::string_view name) {
    const auto& all = AllMusic();
    auto it =
        std::find_if(all.begin(), all.end(), [&](const MusicTrack& m) { return m.name == name; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace ts::bake
