#pragma once

#include <string>
#include <vector>

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Records the pointer events its object receives, so tests can see where a scenario aimed.
class PointerProbe : public Script {
  public:
    struct Event {
        std::string kind;  // "press", "drag", "release"
        Vec2 screen;
        Vec2 world;
    };
    std::vector<Event> events;

    void OnPointerPressed(const PointerEvent& e) override;
    void OnPointerDragged(const PointerEvent& e) override { Record("drag", e); }
    void OnPointerReleased(const PointerEvent& e) override { Record("release", e); }
    int Count(const std::string& kind) const;

    static void Describe(Describer<PointerProbe>& d);

  private:
    void Record(const std::string& kind, const PointerEvent& e);
};

// Registers the test-only script types of these tests (and the sample scene's).
void RegisterAppTestTypes();

}  // namespace ts
