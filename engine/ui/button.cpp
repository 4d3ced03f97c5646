#include "engine/ui/button.h"

#include "engine/core/describe.h"

namespace ts {

void Button::Describe(Describer<Button>& d) {
    d.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

}  // namespace ts
