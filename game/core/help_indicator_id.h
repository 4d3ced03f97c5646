#pragma once

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/hint_step.h"

namespace ts {

// One idle-help indicator: the picture that points at a step, and the hint entry of that
// step, so the help skips steps already solved. `bubblePicture` is the thing the step asks
// for, whose look the help bubble shows with this indicator (see HelpBubble).
struct HelpIndicatorID {
    Ref<SceneObject> indicator;
    int hintVal = kNoHintStep;
    Ref<SpriteRenderer> bubblePicture;

    static void Describe(Describer<HelpIndicatorID>& d) {
        d.Field("indicator", &HelpIndicatorID::indicator)
            .Field("hintVal", &HelpIndicatorID::hintVal)
            .Field("bubblePicture", &HelpIndicatorID::bubblePicture);
    }
};

}  // namespace ts
