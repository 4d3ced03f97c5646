/*
 * Links a button to the images on its own object, so that they can draw themselves pressed, and
 * describes its data fields.
 */
#include "engine/ui/button.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace ts {

void Button::OnCreated() {
    // Serves images created before the button; Image::OnCreated covers the other order. An image
    // that already has a button keeps it.
    for (Image* image : object().GetComponents<Image>())
        if (!image->button_) image->button_ = this;
}

void Button::Describe(Describer<Button>& d) {
    d.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

}  // namespace ts
