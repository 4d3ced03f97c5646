#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;
class Collider2D;

// An item the player drags: it follows the pointer, snaps onto its drop zone when let go
// over it (remembering that in a pref and showing the reward), and flies home otherwise.
class SampleDraggable : public Script {
  public:
    Ref<Collider2D> dropZone;
    Ref<SceneObject> reward;
    std::string prefKey = "ItemPlaced";

    void OnPointerPressed(const PointerEvent& event) override;
    void OnPointerDragged(const PointerEvent& event) override;
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<SampleDraggable>& d);

  private:
    Vec3 home_;
    Vec3 grabOffset_;
    bool placed_ = false;
};

}  // namespace ts
