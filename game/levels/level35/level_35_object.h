#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/draggable_item.h"
#include "game/levels/level35/level_35.h"

namespace ts {

// A thing floating around the girl that the player drags onto her. Dropped on a trigger of
// the drop layer, a good thing plays her scene with its picture (myItem) and counts, a
// heavy one (isForDeath) sinks her, and a simple one only switches onActions on and
// offActions off. Its own drop target (myPanel), when it has one, takes drops only while
// it is held. Nothing moves while her scene plays: pressed meanwhile, it shakes.
class Level_35_Object : public DraggableItem<Level_35> {
  public:
    bool isSimpleObject = false;
    Ref<Collider2D> myPanel;
    Ref<SceneObject> myItem;
    bool isForDeath = false;
    bool isDeathRock = false;
    AudioClipPtr mySoundClip;
    std::vector<Ref<SceneObject>> onActions;
    std::vector<Ref<SceneObject>> offActions;

    static constexpr double kOffDelay = 0.05;

    void OnFirstFrame() override;
    void OnPointerPressed(const PointerEvent& event) override;
    void OnPointerReleased(const PointerEvent& event) override;

    static void Describe(Describer<Level_35_Object>& d);

  protected:
    bool LevelAllows(DragPhase phase) const override;
    void OnPickedUp() override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    void SetPanelEnabled(bool enabled);
    // A press that only the girl's running scene refuses.
    bool RefusedOnlyWhileBusy() const;
};

}  // namespace ts
