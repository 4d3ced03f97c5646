/*
 * Passes an accepted tap on to CallInvoke only while isStep is set.
 */
#include "game/levels/level36/level_36_click_open.h"

namespace ts {

void Level_36_ClickOpen::OnTapped() {
    if (isStep) CallInvoke();
}

}  // namespace ts
