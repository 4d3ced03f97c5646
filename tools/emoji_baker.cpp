// emoji_baker --font NotoColorEmoji.ttf --out build/baked ROOT...
// Writes build/baked/emoji/atlas.png and build/baked/emoji/atlas.json for every emoji that the
// JSON files under the roots name.
#include <cstdio>
#include <exception>
#include <string_view>

#include "tools/emoji_bake/emoji_bake.h"

namespace {

// Status 2 sets wrong usage apart from a failed bake, which returns 1.
int Usage() {
    std::fprintf(stderr, "usage: emoji_baker --font FONT --out DIR ROOT...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ts::bake::EmojiBakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--font" || arg == "--out") {
            // The option takes the next argument whatever it looks like: in "--font --out", the
            // font path becomes "--out".
            if (i + 1 >= argc) return Usage();
            (arg == "--font" ? options.font : options.outDir) = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            options.roots.emplace_back(arg);
        }
    }
    if (options.font.empty() || options.outDir.empty() || options.roots.empty()) return Usage();
    try {
        const auto result = ts::bake::BakeEmoji(options);
        // Fallbacks are warnings: they go to stderr, and the exit status stays 0.
        for (const auto& warning : result.fallbacks) std::fprintf(stderr, "%s\n", warning.c_str());
        std::printf("emoji_baker: %zu emoji in a %d x %d atlas\n", result.count, result.width,
                    result.height);
    } catch (const std::exception& e) {
        // One exception may carry several lines, as BakeEmoji joins all faults into a single
        // message.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
