// sound_baker --clips assets/audio/clips.json --out build/baked [--espeak /usr/bin/espeak-ng]
// Writes build/baked/audio/<clip>.wav (16-bit mono, 44100 Hz) and build/baked/audio/index.json.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "tools/sound_bake/sound_bake.h"

namespace {

// Returns the exit status for a bad command line, so main can return the call directly; a bake
// that throws exits with 1 instead.
int Usage() {
    std::fprintf(stderr, "usage: sound_baker --clips FILE --out DIR [--espeak PROGRAM]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ts::bake::SoundBakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option needs a value, so a name in last place is rejected before it is compared.
        // This also keeps every argv[++i] below in range: with argc 3, only i = 1 gets through.
        if (i + 1 >= argc) return Usage();
        if (arg == "--clips") {
            options.clipList = argv[++i];
        } else if (arg == "--out") {
            options.outDir = argv[++i];
        } else if (arg == "--espeak") {
            options.espeak = argv[++i];
        } else {
            return Usage();
        }
    }
    // An empty value counts as missing; --espeak may be left out.
    if (options.clipList.empty() || options.outDir.empty()) return Usage();
    try {
        const auto clips = ts::bake::BakeSounds(options);
        double seconds = 0;
        for (const auto& c : clips) seconds += c.duration;
        std::printf("sound_baker: %zu clips, %.1f s of audio\n", clips.size(), seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
