#pragma once

#include <stdexcept>
#include <string>

namespace ts {

// A scenario that cannot go on: a line that does not parse, or a command that cannot be
// carried out. The message is complete ("file:line: what"), ready to print.
class ScenarioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "file:line: what", the one shape every scenario message has.
std::string AtLine(const std::string& file, int line, const std::string& what);

}  // namespace ts
