#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// Clip fields read no references, so the loader's context is never asked anything.
class NoContext : public LoadContext {
  public:
    SceneObject* Resolve(std::string_view, SceneObject&) override { return nullptr; }
    void Defer(std::function<void()> work) override { work(); }
    SceneObject& Current() override { throw std::logic_error("clip fields have no object"); }
};

}  // namespace ts
