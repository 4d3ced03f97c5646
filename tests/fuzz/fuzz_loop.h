#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "corpus.h"

namespace ts {

// One damaged input: case `index` of a target, made from `origin` with seed `seed`.
struct Mutant {
    const CorpusFile& origin;
    size_t index;
    std::uint64_t seed;
    std::string text;
};

// What went wrong with one mutant, in words; empty when the parser behaved as promised.
using MutantCheck = std::function<std::string(const Mutant&)>;

// The check's verdict on one mutant, an exception escaping it included.
std::string ProblemWith(const MutantCheck& check, const Mutant& mutant);

// Makes `cases` mutants from `corpus` with the target's fixed seed and checks each. A
// misbehaving mutant fails the test with the seed, the case, the file it came from and its
// bytes escaped; an exception escaping the check counts as misbehaving. Only the first few
// failures are printed in full, the rest are counted.
void FuzzCorpus(std::uint64_t targetSeed, size_t cases, const std::vector<CorpusFile>& corpus,
                const MutantCheck& check);

// Whether `message` begins with `prefix`.
bool StartsWith(const std::string& message, const std::string& prefix);

}  // namespace ts
