#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level17/level_17.h"

namespace ts {

template <class T>
class Describer;

// A tool or item of the kitchen, dropped on the chef. A breaking tool (isBreak) is raised
// and swung down; the bomb (isForDeath) is swung too and loses the level, and it cannot be
// picked up before five steps are done; the cigar (isCigar) makes him smoke; any other
// tool he turns with. What he holds is the item's own hand pictures: upHand_Item raised or
// turning, breakHand_Item at the end of the swing. Each item is taken once. Pressed while
// the chef is busy, an item shakes in place with the refusal sound.
class Level_17_Object : public DraggableItem<Level_17> {
  public:
    bool isBreak = false;
    bool isForDeath = false;
    bool isCigar = false;
    Ref<SceneObject> upHand_Item;
    Ref<SceneObject> breakHand_Item;
    AudioClipPtr mySoundClip;

    static constexpr int kHeldOrder = 2060;
    static constexpr double kOffDelay = 0.01;

    Level_17_Object();

    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_17_Object>& d);

  protected:
    // Nothing is taken while the level is won, lost or the chef is busy, nor the bomb too
    // early.
    bool LevelAllows(DragPhase phase) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    bool IsAllowed() const;
    // A press that every guard but the chef's being busy would let through.
    bool RefusedOnlyForTheBusyChef() const;
};

}  // namespace ts
