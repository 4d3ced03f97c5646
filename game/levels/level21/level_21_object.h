#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/draggable_item.h"
#include "game/levels/level21/level_21.h"

namespace ts {

template <class T>
class Describer;

// A thing the player drags into the room. Its own drop zone (myPanelCol) is live only while
// it is held. Taken, it switches its pictures (onObjs on, offObjs off), counts a step when
// isUseForStep, reports its hint step, resets the help and goes. One with a dogObject looks
// like that while carried: its own sprite hides until it is taken or back in its place.
// Items are independent: any order, and one may be dragged while another's effects play.
class Level_21_Object : public DraggableItem<Level_21> {
  public:
    bool isUseForStep = false;
    // Kept for the scene data.
    int id = 0;
    AudioClipPtr mySoundClip;
    Ref<BoxCollider2D> myPanelCol;
    std::vector<Ref<SceneObject>> offObjs;
    std::vector<Ref<SceneObject>> onObjs;
    Ref<SceneObject> dogObject;

    static constexpr int kHeldSortingOrder = 2060;
    static constexpr double kOffDelay = 0.01;

    Level_21_Object();

    void OnFirstFrame() override;
    // Its zone goes off after every release, a refused one too.
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_21_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    void OnPickedUp() override;
    void OnReturnFinished() override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    void SetZoneEnabled(bool enabled);
    // The dog look instead of the item's own sprite, or back.
    void ShowDogLook(bool show);
};

}  // namespace ts
