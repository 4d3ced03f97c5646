#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace ts {

template <class T>
class Describer;

// Clicks when the pointer goes down and comes up over it while it is interactable; a
// press that turns into a scroll view's drag does not click. It is found through a
// raycast-target image on its object or below it.
class Button : public Component {
  public:
    bool interactable = true;
    SceneEvent onClick;

    // Held down with the pointer over it: the backend draws it pressed.
    bool pressed() const { return pressed_; }

    void OnCreated() override;
    void OnDeactivated() override { pressed_ = false; }

    static void Describe(Describer<Button>& d);

  protected:
    void OnEnabledChanged() override { pressed_ = false; }

  private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace ts
