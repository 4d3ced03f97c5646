#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "game/core/draggable_item.h"
#include "game/levels/level05/level_5.h"

namespace ts {

// A glass, the hammer or the cheese. A glass goes to any girl, and while it is held the
// girls are ready to take it. The hammer only goes onto its target, which it breaks open;
// the cheese only onto the mouse, which runs off. Anything else brings the item back.
class Level_5_Object : public DraggableItem<Level_5> {
  public:
    bool isHammer = false;
    bool isCheese = false;
    // What the hammer, or the cheese, leaves behind once used.
    Ref<SceneObject> showHammer;
    Ref<SceneObject> showMouse;
    AudioClipPtr mySoundClip;

    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_5_Object>& d) {
        DraggableItem::Describe(d);
        d.Field("isHammer", &Level_5_Object::isHammer)
            .Field("isCheese", &Level_5_Object::isCheese)
            .Field("showHammer", &Level_5_Object::showHammer)
            .Field("showMouse", &Level_5_Object::showMouse)
            .Field("mySoundClip", &Level_5_Object::mySoundClip);
    }

  protected:
    bool LevelAllows(DragPhase phase) const override;
    int DropLayerMask() const override;
    void OnPickedUp() override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    bool IsGlass() const { return !isHammer && !isCheese; }
    void UseTool(const RaycastHit2D& hit, bool& levelFlag, const Ref<SceneObject>& reveal,
                 float offDelay);
};

}  // namespace ts
