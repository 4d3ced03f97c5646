#include "game/levels/level05/level_5_object.h"

#include "game/core/level_sound.h"

namespace ts {

namespace {

constexpr float kGlassOffSeconds = 0.05f;
constexpr float kHammerOffSeconds = 0.05f;
// The cheese lies there a moment while the mouse runs for it.
constexpr float kCheeseOffSeconds = 0.5f;

}  // namespace

// The girls stop waiting for a glass whatever became of the release, even one the input
// gate held back.
void Level_5_Object::OnPointerReleased(const PointerEvent& event) {
    DraggableItem::OnPointerReleased(event);
    if (level) level->ShowGirlPanels(false);
}

bool Level_5_Object::LevelAllows(DragPhase phase) const {
    return phase != DragPhase::Press || LevelIsPlaying();
}

int Level_5_Object::DropLayerMask() const {
    if (isHammer) return level->hammerLayer;
    if (isCheese) return level->cheeseeLayer;
    return level->panelLayer;
}

void Level_5_Object::OnPickedUp() {
    if (IsGlass()) level->ShowGirlPanels(true);
}

void Level_5_Object::OnDropAccepted(const RaycastHit2D& hit) {
    if (isHammer) {
        UseTool(hit, level->isHammer, showHammer, kHammerOffSeconds);
        return;
    }
    if (isCheese) {
        UseTool(hit, level->isMouse, showMouse, kCheeseOffSeconds);
        return;
    }
    isPlaced = true;
    level->ShowGlass();
    Invoke("Off", kGlassOffSeconds);
    PlayLevelSound(level->DragEndSuccess);
    ReportHintStep(myHintNumberValue);
}

void Level_5_Object::UseTool(const RaycastHit2D& hit, bool& levelFlag,
                             const Ref<SceneObject>& reveal, float offDelay) {
    isPlaced = true;
    levelFlag = true;
    if (reveal) reveal->SetActive(true);
    Invoke("Off", offDelay);
    level->RestartIdleHelp(Level_5::kHelpSeconds);
    hit.collider->object().SetActive(false);
    PlayLevelSound(mySoundClip);
}

}  // namespace ts
