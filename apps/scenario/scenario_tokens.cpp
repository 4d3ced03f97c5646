/*
 * Cuts a scenario line into tokens in one left-to-right pass, with a single index that each branch
 * moves past what it has read. Blanks are skipped, then a quoted string or a bare word is gathered
 * and stored. A line that breaks a rule throws, so no partial list is returned.
 */
#include "apps/scenario/scenario_tokens.h"

#include <stdexcept>

namespace ts {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<ScenarioToken> TokenizeScenarioLine(std::string_view line) {
    std::vector<ScenarioToken> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word could start, so a#b stays one bare word.
        if (line[i] == '#') break;
        ScenarioToken token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // The length test comes first: a backslash that ends the line throws before
                    // line[i] could be read past the end.
                    if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw std::invalid_argument(
                            "unknown escape in a quoted string (only \\\" and \\\\)");
                    c = line[i++];
                }
                token.text += c;
            }
            if (!closed) throw std::invalid_argument("unterminated quoted string");
            if (i < line.size() && !IsSpace(line[i]) && line[i] != '#')
                throw std::invalid_argument("a space must follow the closing quote");
        } else {
            while (i < line.size() && !IsSpace(line[i])) {
                if (line[i] == '"')
                    throw std::invalid_argument("a quote inside a word (quote the whole word)");
                token.text += line[i++];
            }
        }
        // Stored even when the text is empty, so "" gives an empty token marked as quoted.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace ts
