/*
 * Answers a press with a random clip at once and a delayed call that can speak one voice line.
 */
#include "game/levels/level14/level_14_guitar.h"

#include <cstddef>

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "game/core/level_sound.h"

namespace ts {

void Level_14_Guitar::OnPointerPressed(const PointerEvent&) {
    if (!LevelScript::InputAllowed()) return;
    if (!allClips.empty())
        PlayLevelSound(allClips[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(allClips.size())))]);
    // Each press schedules this call, but the first one to run sets once, so the later ones stay
    // silent, even when no voice was set.
    Invoke("_Voice", kVoiceDelay);
}

void Level_14_Guitar::_Voice() {
    if (!once && _voiceOver) PlayLevelSound(_voiceOver);
    once = true;
}

void Level_14_Guitar::Describe(Describer<Level_14_Guitar>& d) {
    LevelCompanion::Describe(d);
    d.Field("allClips", &Level_14_Guitar::allClips)
        .Field("_voiceOver", &Level_14_Guitar::_voiceOver)
        .Method("_Voice", &Level_14_Guitar::_Voice);
}

}  // namespace ts
