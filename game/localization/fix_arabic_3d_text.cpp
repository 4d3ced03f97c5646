/*
 * Replaces the text of the label on its own object with the shaped form and logs the result.
 */
#include "game/localization/fix_arabic_3d_text.h"

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/render/text.h"
#include "game/localization/arabic_shaper.h"

namespace ts {

void FixArabic3DText::OnFirstFrame() {
    Text* label = object().GetComponent<Text>();
    if (!label) return;
    // The result overwrites the source text, so this must run once: a second pass would reorder
    // letters already in visual order.
    label->text = ShapeArabic(label->text,
                              {.showTashkeel = showTashkeel, .useHinduNumbers = useHinduNumbers});
    Log::Info(label->text);
}

void FixArabic3DText::Describe(Describer<FixArabic3DText>& d) {
    d.Field("showTashkeel", &FixArabic3DText::showTashkeel)
        .Field("useHinduNumbers", &FixArabic3DText::useHinduNumbers);
}

}  // namespace ts
