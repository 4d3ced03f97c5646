/*
 * Decides which panel a dragged item of the test level may land on, and turns an accepted drop
 * into a completed step.
 */
#include "tests/game/levels/test_level/level_test_object.h"

#include "game/core/level_sound.h"
#include "tests/game/levels/test_level/level_test_panel.h"

namespace ts {

bool Level_Test_Object::LevelAllows(DragPhase) const {
    return LevelIsIdle();
}

bool Level_Test_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_Test_Panel* panel = PanelOn<Level_Test_Panel>(hit);
    return panel && panel->Accepts(id);
}

void Level_Test_Object::OnDropAccepted(const RaycastHit2D& hit) {
    isPlaced = true;
    // Relies on Accepts having found a panel on this hit; the pointer is not checked again.
    Level_Test_Panel& panel = *PanelOn<Level_Test_Panel>(hit);
    Vec3 at = panel.transform().position();
    // Takes x and y from the panel but keeps the item's own z.
    transform().SetPosition({at.x, at.y, transform().position().z});
    panel.ShowPlaced();
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(level->DragEndSuccess);
    level->StepCompleted();
    Invoke("Off", offDelay);
}

}  // namespace ts
