/*
 * Runs a check over many seeded mutants of a corpus and reports those it rejects. For each case
 * FuzzCorpus derives a seed, lets one Mutator pick the file and damage its text, and passes the
 * result through ProblemWith, where an empty string means success. Printed keeps the report of a
 * large mutant short.
 */
#include "fuzz_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

#include "engine/log/log.h"
#include "escaped.h"
#include "mutator.h"

namespace ts {

namespace {

constexpr int kPrintedFailures = 5;
constexpr size_t kPrintedContext = 48;
constexpr size_t kPrintedWhole = 4096;

// The mutant in full when it is short; else the stretch where it differs from the file it
// came from, with some bytes around it, which together with the file is the whole mutant.
std::string Printed(const std::string& mutant, const std::string& origin) {
    if (mutant.size() <= kPrintedWhole) return "mutant: \"" + Escaped(mutant) + "\"";
    size_t prefix = 0;
    while (prefix < mutant.size() && prefix < origin.size() && mutant[prefix] == origin[prefix])
        ++prefix;
    // The suffix may not run into the prefix: from "aa" to "aaa" the prefix takes 2 bytes, leaving
    // none of the origin, so the suffix stays 0 and the change is one inserted "a".
    size_t suffix = 0;
    while (suffix < mutant.size() - prefix && suffix < origin.size() - prefix &&
           mutant[mutant.size() - 1 - suffix] == origin[origin.size() - 1 - suffix])
        ++suffix;
    // Both ends are clamped to the text. The same context is kept on each side of the change, so
    // putting the printed bytes in place of the origin's [from, originTo) gives the mutant.
    size_t from = prefix > kPrintedContext ? prefix - kPrintedContext : 0;
    size_t to = std::min(mutant.size(), mutant.size() - suffix + kPrintedContext);
    size_t originTo = std::min(origin.size(), origin.size() - suffix + kPrintedContext);
    std::string_view changed = std::string_view(mutant).substr(from, to - from);
    std::string more;
    if (changed.size() > kPrintedWhole) {
        more = "... (" + std::to_string(changed.size() - kPrintedWhole) +
               " bytes more; the seed makes the mutant again)";
        changed = changed.substr(0, kPrintedWhole);
    }
    return "the original's bytes [" + std::to_string(from) + ", " + std::to_string(originTo) +
           ") became \"" + Escaped(changed) + "\"" + more;
}

}  // namespace

// Turns an escaping exception into a problem text, so one bad mutant doesn't end the loop.
std::string ProblemWith(const MutantCheck& check, const Mutant& mutant) {
    try {
        return check(mutant);
    } catch (const std::exception& e) {
        return std::string("an exception escaped: ") + e.what();
    } catch (...) {
        return "an exception of no standard type escaped";
    }
}

void FuzzCorpus(std::uint64_t targetSeed, size_t cases, const std::vector<CorpusFile>& corpus,
                const MutantCheck& check) {
    // Thousands of damaged files mean thousands of logged errors; the checks read them
    // through captures, the console need not show them.
    Log::SetConsoleEnabled(false);
    int failures = 0;
    for (size_t index = 0; index < cases; ++index) {
        std::uint64_t seed = CaseSeed(targetSeed, index);
        Mutator mutator(seed);
        // The file and the damage draw from the same generator, so the order of these draws is
        // part of what a seed reproduces. The corpus must not be empty.
        const CorpusFile& origin = corpus[mutator.Below(corpus.size())];
        Mutant mutant{origin, index, seed, mutator.Mutate(origin.text)};
        std::string problem = ProblemWith(check, mutant);
        if (problem.empty()) continue;
        // Counts each failure, even those past the printing limit, for the total checked at the
        // end.
        if (++failures <= kPrintedFailures)
            ADD_FAILURE() << "target seed " << targetSeed << ", case " << index << " (seed " << seed
                          << "), from " << origin.name << ": " << problem << "\n"
                          << Printed(mutant.text, origin.text);
    }
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(failures, 0) << "of " << cases << " mutants";
}

bool StartsWith(const std::string& message, const std::string& prefix) {
    // compare clamps the length, so a message shorter than the prefix is simply unequal.
    return message.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace ts
