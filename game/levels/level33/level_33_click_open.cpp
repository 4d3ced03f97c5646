#include "game/levels/level33/level_33_click_open.h"

namespace ts {

// The tap's own guards already refused a won or lost level.
void Level_33_ClickOpen::OnTapped() {
    if (isStep) level->StepCompleted();
}

}  // namespace ts
