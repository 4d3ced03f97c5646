#pragma once

namespace ts {

// Registers RectTransform, Canvas, Image, Button and ScrollView; safe to call again.
void RegisterUiTypes();

}  // namespace ts
