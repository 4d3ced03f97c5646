#include "game/levels/level04/level_4_object.h"

#include "game/core/level_sound.h"
#include "game/levels/level04/level_4_panel.h"

namespace ts {

bool Level_4_Object::Accepts(const RaycastHit2D& hit) const {
    return PanelOn<Level_4_Panel>(hit) != nullptr;
}

// The step is counted and shown here; the spot's MakeRich then asks whether it was the
// last one.
void Level_4_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    level->CountStep();
    level->ShowProgress();
    PanelOn<Level_4_Panel>(hit)->MakeRich();
    PlayLevelSound(level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

}  // namespace ts
