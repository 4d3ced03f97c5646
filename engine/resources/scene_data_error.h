#pragma once

#include <stdexcept>

namespace ts {

// Scene data that cannot be used, with a message naming the place:
// "file: /object/path: field: what is wrong", or "file:line:column: message" for a JSON
// syntax error.
class SceneDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ts
