/*
 * Puts a message's place in the scenario in front of it.
 */
#include "apps/scenario/scenario_error.h"

namespace ts {

std::string AtLine(const std::string& file, int line, const std::string& what) {
    return file + ":" + std::to_string(line) + ": " + what;
}

}  // namespace ts
