/*
 * Damages valid text in ways that a seed can repeat. Mutate takes one of two routes: MutateTree
 * parses the text as JSON, changes a few nodes and writes it out again, so that the damage gets
 * past the parser to the code reading the values; MutateBytes edits raw bytes, which mostly tests
 * the parser itself. Text that doesn't parse falls back to the byte route. All choices are drawn
 * through Below, so adding, removing or reordering draws changes what a given seed produces.
 */
#include "mutator.h"

#include <array>
#include <limits>
#include <vector>

#include "engine/core/type_info.h"

namespace ts {

namespace {

using namespace std::string_literals;

constexpr std::string_view kStructural = "{}[]\",:";

// Pieces that parsers tend to get wrong: numbers past every integer and float range,
// escapes of every kind, multi-byte and broken UTF-8, NUL bytes, comment markers.
const std::array<std::string, 27> kTokens = {
    "18446744073709551616",
    "-9223372036854775809",
    "99999999999999999999999999999999999999999999999999",
    "1e999999",
    "-1e-999999",
    "0.000000000000000000000000000000000000000000001",
    "-0",
    "2147483648",
    "-2147483649",
    "NaN",
    "\"\\u0000\"",
    "\"\\uD800\"",
    "\"\\uDFFF\\uD800\"",
    "\\u00e9",
    "\xC3\xA9",
    "\xF0\x9F\x98\x80",
    "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A",
    "\xC3",
    "\xED\xA0\x80",
    "\0"s,
    "/*",
    "//",
    "*/",
    "\n",
    "#",
    "\\\"",
    "\r\n",
};

// Covers every JSON kind, which lets ReplaceWithOtherType find a different one for any node. The
// callers' Below(16) must grow along with the cases.
Json OtherValue(size_t choice) {
    switch (choice % 16) {
        case 0:
            return nullptr;
        case 1:
            return true;
        case 2:
            return 0;
        case 3:
            return -1;
        case 4:
            return std::numeric_limits<std::int64_t>::max();
        case 5:
            return std::numeric_limits<std::uint64_t>::max();
        case 6:
            return 1e308;
        case 7:
            return -0.5;
        case 8:
            return "";
        case 9:
            return std::string(4096, 'x');
        case 10:
            return "\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 \xF0\x9F\x98\x80";
        case 11:
            // The s suffix keeps all three characters; a plain literal would end at the NUL.
            return "a\0b"s;
        case 12:
            return Json::array();
        case 13:
            return Json::array({1, "two", nullptr});
        case 14:
            return Json::object();
        default:
            return Json::object({{"x", 1}});
    }
}

// Lists the node itself first, then its descendants, so the result is never empty. The pointers go
// into the live tree and hold only until it is changed.
void CollectNodes(Json& node, std::vector<Json*>& into) {
    into.push_back(&node);
    if (node.is_structured())
        for (Json& child : node) CollectNodes(child, into);
}

}  // namespace

// Using index + 1 matters for target seed 0: case 0 would otherwise start from z = 0, which the
// mixing steps leave at 0. Overflow wraps, as unsigned arithmetic does.
std::uint64_t CaseSeed(std::uint64_t targetSeed, size_t index) {
    // splitmix64 of the pair, so neighbouring cases get unrelated streams.
    std::uint64_t z = targetSeed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Mutator::DamageOnce(std::string& text) {
    // Can equal the size, so insertions may land at the very end and a cut may remove nothing.
    size_t at = Below(text.size() + 1);
    switch (Below(7)) {
        case 0:
            // Flips a single bit. The check for empty text is needed because there is no byte to
            // pick.
            if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
            break;
        case 1: {
            // Either a cut of up to a quarter of the text or a small one of 1 to 16 bytes; erase
            // stops at the end of the text.
            size_t length = Below(4) == 0 ? Below(text.size() / 4 + 1) : 1 + Below(16);
            text.erase(std::min(at, text.size()), length);
            break;
        }
        case 2:
            text.insert(at, 1, kStructural[Below(kStructural.size())]);
            break;
        case 3:
            text.insert(at, kTokens[Below(kTokens.size())]);
            break;
        case 4:
            text.resize(at);
            break;
        case 5: {
            size_t from = Below(text.size() + 1);
            // The span is copied before the insertion moves the text. Starting at the very end
            // gives an empty span, not an exception.
            std::string span = text.substr(from, 1 + Below(64));
            text.insert(Below(text.size() + 1), span);
            break;
        }
        default:
            if (!text.empty()) text[Below(text.size())] = static_cast<char>(Below(256));
            break;
    }
}

// Applies 1 to 4 rounds, each to the result of the one before.
std::string Mutator::MutateBytes(std::string text) {
    for (size_t n = 1 + Below(4); n > 0; --n) DamageOnce(text);
    return text;
}

std::string Mutator::MutateTree(std::string_view text) {
    // Parses without exceptions and skips comments; failure shows as a discarded value.
    Json tree = Json::parse(text, nullptr, false, true);
    if (tree.is_discarded()) return MutateBytes(std::string(text));
    for (size_t n = Below(2) == 0 ? 1 : 1 + Below(3); n > 0; --n) {
        // Collected anew each round, since the previous edit may have moved or freed nodes.
        std::vector<Json*> nodes;
        CollectNodes(tree, nodes);
        Json& node = *nodes[Below(nodes.size())];
        switch (Below(6)) {
            case 0:
                ReplaceWithOtherType(node);
                break;
            case 1:
                // A node of the wrong kind, or an empty one, makes this round do nothing, so a
                // mutant can equal its origin in content.
                if (node.is_object() && !node.empty()) DropOrRenameKey(node);
                break;
            case 2:
                if (node.is_array() && !node.empty()) DropOrRepeatElement(node);
                break;
            case 3:
                if (node.is_object()) node["unexpected"] = OtherValue(Below(16));
                if (node.is_array()) node.push_back(OtherValue(Below(16)));
                break;
            case 4:
                OddValueOfSameKind(node);
                break;
            default: {
                // Another value of the same kind from elsewhere in the file: a reference to
                // the wrong object, a clip name where a key belongs, a panel's children.
                std::vector<Json*> sameKind;
                // The node finds itself too, so there is always at least one candidate.
                for (Json* other : nodes)
                    if (other->type() == node.type()) sameKind.push_back(other);
                // Copied first because the source may lie inside the node being overwritten, or
                // contain it.
                Json copy = *sameKind[Below(sameKind.size())];
                node = std::move(copy);
                break;
            }
        }
    }
    // Written compact or with an indent of 2. Non-ASCII text stays unescaped, and invalid UTF-8 is
    // replaced where the default handler would throw.
    return tree.dump(Below(2) == 0 ? -1 : 2, ' ', false, Json::error_handler_t::replace);
}

// The library's type() tells signed, unsigned and floating numbers apart, so a parsed 5, held as
// unsigned, may turn into -1 here.
void Mutator::ReplaceWithOtherType(Json& node) {
    Json replacement = OtherValue(Below(16));
    while (replacement.type() == node.type()) replacement = OtherValue(Below(16));
    node = std::move(replacement);
}

// Needs a non-empty object. A renamed key gets a trailing underscore, "key" becoming "key_", and
// overwrites a member that already has that name.
void Mutator::DropOrRenameKey(Json& node) {
    auto it = std::next(node.begin(), static_cast<std::ptrdiff_t>(Below(node.size())));
    if (Below(2) == 0) {
        node.erase(it);
        return;
    }
    // Value and key are taken out before the erase, which invalidates the iterator.
    Json value = *it;
    std::string key = it.key();
    node.erase(it);
    node[key + "_"] = std::move(value);
}

// Needs a non-empty array. Repeating puts a copy in front of the element: index 1 of [1, 2, 3]
// gives [1, 2, 2, 3].
void Mutator::DropOrRepeatElement(Json& node) {
    size_t index = Below(node.size());
    if (Below(2) == 0)
        node.erase(index);
    else
        node.insert(node.begin() + static_cast<std::ptrdiff_t>(index), Json(node[index]));
}

// Keeps the kind but picks an extreme or misleading value, to reach code behind the type checks.
// Floats are tested before is_number, which is true for them as well; null, arrays and objects
// stay as they are.
void Mutator::OddValueOfSameKind(Json& node) {
    static const std::array<std::string, 8> kStrings = {
        "", "/", "..", "../../..", "/No/Such/Object", "#12", "Level_999", std::string(300, '/')};
    static const std::array<double, 6> kFloats = {0, -1, 1e308, -1e308, 1e-300, 123456789.0};
    static const std::array<std::int64_t, 6> kIntegers = {
        0, -1, 2147483647, 2147483648, -2147483649, std::numeric_limits<std::int64_t>::min()};
    if (node.is_string())
        node = kStrings[Below(kStrings.size())];
    else if (node.is_number_float())
        node = kFloats[Below(kFloats.size())];
    else if (node.is_number())
        node = kIntegers[Below(kIntegers.size())];
    else if (node.is_boolean())
        node = !node.get<bool>();
}

std::string Mutator::Mutate(std::string_view text) {
    return Below(2) == 0 ? MutateTree(text) : MutateBytes(std::string(text));
}

}  // namespace ts
