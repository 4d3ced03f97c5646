#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// Damages text the way files get damaged and the way careless edits break them, from a seed
// alone, so that a mutant can be made again from the seed and the case number it printed.
class Mutator {
  public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // One to four byte-level damages stacked: flipped bits, deleted or duplicated spans,
    // inserted structural characters, long numbers, odd unicode and NUL bytes, truncation.
    std::string MutateBytes(std::string text);
    // The text parsed as JSON (comments allowed), one to three values in its tree changed
    // (to another type, to an odd value of the same type, to a copy of another value of the
    // same type), keys dropped or renamed, elements dropped or repeated, members added, and
    // written out again. Text that does not parse is damaged byte-wise instead.
    std::string MutateTree(std::string_view text);
    // Either of the two, chosen by the seed.
    std::string Mutate(std::string_view text);

    // A number in [0, bound).
    size_t Below(size_t bound) { return bound == 0 ? 0 : random_() % bound; }

  private:
    void DamageOnce(std::string& text);
    void ReplaceWithOtherType(Json& node);
    void DropOrRenameKey(Json& node);
    void DropOrRepeatElement(Json& node);
    void OddValueOfSameKind(Json& node);

    std::mt19937_64 random_;
};

// The seed of case `index` of a target whose fixed seed is `targetSeed`.
std::uint64_t CaseSeed(std::uint64_t targetSeed, size_t index);

}  // namespace ts
