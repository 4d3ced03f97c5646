/*
 * Binds the UI component types, LayoutGroup included, to string names in the one shared
 * TypeRegistry instance. The names equal the class names, so renaming a class leaves its
 * registered name behind unless the string changes too.
 */
#include "engine/ui/register.h"

#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace ts {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<Image>("Image");
    registry.Register<Button>("Button");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<LayoutGroup>("LayoutGroup");
}

}  // namespace ts
