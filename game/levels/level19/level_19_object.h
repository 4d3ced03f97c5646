#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/draggable_item.h"
#include "game/levels/level19/level_19.h"

namespace ts {

// A thing the player drags: put in place in the first scene (isScene_1), or handed to the
// boy (isBoy) or the girl in the second. Its own drop zone (myPanelCol) is on only while it
// is held, so it goes where it belongs; once taken, myItem stands for it (in place, or in
// the character's hand) and the dragged item goes. Nothing is taken while the level is busy.
class Level_19_Object : public DraggableItem<Level_19> {
  public:
    Ref<SceneObject> myItem;
    bool isScene_1 = false;
    AudioClipPtr mySoundClip;
    Ref<BoxCollider2D> myPanelCol;
    bool isBoy = false;

    static constexpr double kOffDelay = 0.01;
    static constexpr int kHeldSortingOrder = 2060;

    Level_19_Object();

    void OnFirstFrame() override;
    // Its zone goes off after every release, a refused one too.
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_19_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsIdle(); }
    void OnPickedUp() override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    void SetZoneEnabled(bool enabled);
};

}  // namespace ts
