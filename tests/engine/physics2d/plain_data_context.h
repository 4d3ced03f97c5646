#pragma once

#include <functional>
#include <string_view>

#include "engine/core/type_info.h"

namespace ts {

// A load context for fields that are plain data (masks, shapes): they never look up
// objects, so nothing resolves and deferred work runs at once.
class PlainDataContext : public LoadContext {
  public:
    explicit PlainDataContext(SceneObject& current) : current_(current) {}
    SceneObject* Resolve(std::string_view, SceneObject&) override { return nullptr; }
    void Defer(std::function<void()> work) override { work(); }
    SceneObject& Current() override { return current_; }

  private:
    SceneObject& current_;
};

}  // namespace ts
