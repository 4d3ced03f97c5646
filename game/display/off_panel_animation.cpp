/*
 * Fires the closing trigger and schedules Off by its registered name; the timer does the hiding,
 * so the panel goes even when no animator is set.
 */
#include "game/display/off_panel_animation.h"

#include "engine/core/describe.h"
#include "engine/tween/animator.h"

namespace ts {

void OffPanelAnimation::OffPanel() {
    if (animator) animator->SetTrigger("Off");
    Invoke("Off", kCloseSeconds);
}

void OffPanelAnimation::Off() {
    object().SetActive(false);
}

void OffPanelAnimation::Describe(Describer<OffPanelAnimation>& d) {
    d.Field("animator", &OffPanelAnimation::animator)
        .Method("OffPanel", &OffPanelAnimation::OffPanel)
        .Method("Off", &OffPanelAnimation::Off);
}

}  // namespace ts
