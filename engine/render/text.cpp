/*
 * Turns a label into one draw item, laid out in canvas units under a canvas and in world units
 * elsewhere. The colour runs are parsed on demand and cached between frames.
 */
#include "engine/render/text.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/render/draw_builder.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/units.h"

namespace ts {

const std::vector<TextRun>& Text::runs() const {
    // The fields are public and can change without notice, so the cache compares both inputs of
    // the parse. A new parse replaces the contents behind a reference returned earlier.
    if (!parsed_ || parsedText_ != text || parsedColor_ != color) {
        runs_ = ParseColorTags(text, color);
        parsedText_ = text;
        parsedColor_ = color;
        parsed_ = true;
    }
    return runs_;
}

void Text::OnCreated() {
    Engine::Current().System<RenderSystem>();
}

void Text::AppendDrawItems(DrawBuilder& out) const {
    const DrawScope& scope = out.scope();
    // Both a canvas above and a UiRect transform are needed; otherwise the label counts as world
    // text, with its own sorting order and no clip.
    const auto* ui = scope.canvas ? dynamic_cast<const UiRect*>(&transform()) : nullptr;
    if (ui && !scope.canvasShown) return;
    DrawItem& item = out.Add(DrawKind::Text, *this, ui ? scope.canvas->sortingOrder : sortingOrder);
    Rect box = CenteredRect({}, size);
    if (ui) {
        Rect rect = ui->rect();
        box = size == Vec2{} ? rect : CenteredRect(rect.Center(), size);
        item.clip = scope.clip;
    }
    SetQuad(item, ProjectRect(transform(), box), false, false);
    float unit = ui ? 1.0f : 1.0f / kPixelsPerUnit;
    // Only the y scale counts: fontSize 48 at y scale 2 gives 96 in the UI.
    item.fontSize = fontSize * unit * std::fabs(transform().lossyScale().y);
    item.color = color;
    item.runs = runs();
    item.alignment = alignment;
    item.rightToLeft = rightToLeft;
}

void Text::Describe(Describer<Text>& d) {
    d.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("size", &Text::size)
        .Field("rightToLeft", &Text::rightToLeft)
        .Field("order", &Text::sortingOrder);
}

}  // namespace ts
