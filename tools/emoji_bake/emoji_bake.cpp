/*
 * Turns the emoji names found in scene data into one atlas picture and a JSON index. The scanned
 * uses are walked in name order, and names that share a code point sequence point at the same
 * rendered picture. Faults are gathered over the whole walk and thrown together before anything is
 * written. Otherwise the pictures are packed, copied into the sheet and saved along with the
 * rectangle of each name.
 */
#include "tools/emoji_bake/emoji_bake.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "tools/emoji_bake/atlas.h"
#include "tools/emoji_bake/emoji_font.h"
#include "tools/emoji_bake/emoji_scan.h"
#include "tools/emoji_bake/rgba_image.h"

namespace ts::bake {
namespace {

constexpr int kPadding = 2;

// Works row by row because the sheet is wider than the picture. The rectangle must lie inside the
// sheet, which holds when the sheet has the size PackAtlas returned.
void Blit(RgbaImage& sheet, const RgbaImage& picture, const AtlasRect& at) {
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(sheet.Pixel(at.x, at.y + y), picture.Pixel(0, y),
                    static_cast<std::size_t>(picture.width) * 4);
    }
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A stream that failed to open stays failed, so this test also catches a path that could not
    // be opened.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// "file: Level_1/Hair: emoji 1F9B1", the object left out when the file names none.
std::string Where(const EmojiUse& use) {
    std::string at = use.file.string() + ": ";
    if (!use.object.empty()) at += use.object + ": ";
    return at + "emoji " + use.name;
}

std::string CodePointName(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// Expects a glyph that is absent or has a standIn other than None; the last return takes whatever
// remains to be a Placeholder.
std::string WhyNoPicture(const EmojiUse& use, const std::optional<EmojiGlyph>& glyph) {
    if (!glyph) return "not in Noto Color Emoji";
    // A glyph of the whole sequence, or (fallen back) of its first code point alone.
    const std::string drawn = glyph->fellBack || use.codePoints.size() == 1
                                  ? CodePointName(use.codePoints[0])
                                  : "the sequence";
    if (glyph->standIn == StandIn::NoColourPicture)
        return "Noto Color Emoji has no colour picture for " + drawn;
    return "Noto Color Emoji draws " + drawn +
           " as a placeholder (a dashed frame), not a picture of its own";
}

}  // namespace

EmojiBakeResult BakeEmoji(const EmojiBakeOptions& options) {
    const auto uses = ScanEmoji(options.roots);
    const EmojiFont font(options.font);

    // Names that spell one sequence differently ("1f9e6", "1F9E6") share one picture.
    std::map<std::vector<char32_t>, std::size_t> pictureOf;
    std::vector<RgbaImage> pictures;
    std::vector<std::size_t> useToPicture;
    EmojiBakeResult result;
    // Grows in step with useToPicture: entry i of both describes the same name. The pointers refer
    // into uses, which must not change while they are in use.
    std::vector<const EmojiUse*> baked;
    // Every emoji the game could not show, so that one bake lists them all.
    std::vector<std::string> faults;
    for (const auto& use : uses) {
        auto it = pictureOf.find(use.codePoints);
        // Sequences that were skipped or faulted are not stored, so another spelling is rendered
        // again and judged by its own named flag.
        if (it == pictureOf.end()) {
            auto glyph = font.Render(use.codePoints);
            const bool picture = glyph && glyph->standIn == StandIn::None;
            // A text such as "100" reads as U+0100 by chance; without an exact picture for it, the
            // candidate is dropped quietly instead of failing the bake.
            if (!use.named && (!picture || glyph->fellBack)) continue;
            if (!picture) {
                faults.push_back(Where(use) + ": " + WhyNoPicture(use, glyph));
                continue;
            }
            // Storing the picture below means that a second spelling of this sequence adds no
            // second warning.
            if (glyph->fellBack) {
                result.fallbacks.push_back(Where(use) +
                                           ": no single glyph for the sequence, drawn as its "
                                           "first code point");
            }
            // The size before push_back is the index the new picture is about to get.
            it = pictureOf.emplace(use.codePoints, pictures.size()).first;
            pictures.push_back(std::move(glyph->image));
        }
        baked.push_back(&use);
        useToPicture.push_back(it->second);
    }
    if (!faults.empty()) {
        std::string message;
        for (const auto& fault : faults) message += (message.empty() ? "" : "\n") + fault;
        throw std::runtime_error(message);
    }

    std::vector<AtlasSize> sizes;
    for (const auto& p : pictures) sizes.push_back({p.width, p.height});
    const AtlasLayout layout = PackAtlas(sizes, kPadding);
    // An empty atlas is still a valid picture, so the game's loader needs no special case.
    RgbaImage sheet(std::max(layout.width, 1), std::max(layout.height, 1));
    for (std::size_t i = 0; i < pictures.size(); ++i) Blit(sheet, pictures[i], layout.rects[i]);

    nlohmann::json index = nlohmann::json::object();
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const AtlasRect& r = layout.rects[useToPicture[i]];
        // Names sharing a picture get equal rectangles, so the game can look up either spelling.
        index[baked[i]->name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    }

    const auto dir = options.outDir / "emoji";
    std::filesystem::create_directories(dir);
    WritePng(dir / "atlas.png", sheet);
    WriteText(dir / "atlas.json", index.dump(2) + "\n");

    // Counts names, not pictures: "1f9e6" and "1F9E6" make two, though drawn once.
    result.count = baked.size();
    result.width = sheet.width;
    result.height = sheet.height;
    return result;
}

}  // namespace ts::bake
