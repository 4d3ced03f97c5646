/*
 * Sizes the rectangle once, on the first frame, by keeping one side of the reference resolution
 * and growing the other to the screen's aspect.
 */
#include "game/display/render_texture_scaler.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/ui/rect_transform.h"

namespace ts {

void RenderTextureScaler::OnFirstFrame() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect || referenceResolution.y <= 0 || Screen::width() <= 0 || Screen::height() <= 0)
        return;
    float a = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    float x = referenceResolution.x, y = referenceResolution.y;
    // With 1080 by 1920, a 3:4 screen gives 1440 by 1920, and a 0.45 one 1080 by 2400.
    if (a > x / y)
        rect->sizeDelta = {a * y, y};
    else
        rect->sizeDelta = {x, x / a};
}

void RenderTextureScaler::Describe(Describer<RenderTextureScaler>& d) {
    d.Field("referenceResolution", &RenderTextureScaler::referenceResolution);
}

}  // namespace ts
