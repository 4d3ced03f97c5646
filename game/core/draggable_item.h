#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/hint_step.h"
#include "game/core/level_companion.h"
#include "game/core/level_script.h"

namespace ts {

enum class DragPhase { Press, Drag, Release };

// An item the player drags onto a drop target (Level_N_Object). Press: the item leaves its
// parent keeping its world pose, grows to 1.1 times its scale, turns upright, draws above
// the scene and plays the pick-up sound. Drag: it follows the pointer by DragSpeed every
// frame the pointer is held. Release: a ray cast at the pointer against the level's drop
// layer; an accepted hit is the level's (OnDropAccepted), anything else sends the item back
// with Return. Every phase first asks the input gate; LevelAllows adds the level's own
// refusals. Levels derive from DraggableItem<Level_N>.
class DraggableItemBase : public Script {
  public:
    int myHintNumberValue = kNoHintStep;
    float DragSpeed = 1;
    // Its z is the depth at which the pointer becomes a world point.
    Vec3 screenPoint;

    // Recorded on the first frame: where a refused drop brings the item back to.
    Vec3 startPos;
    Vec3 startScale = Vec3::One();
    Quat startRot;
    Ref<Transform> myParent;
    Ref<SpriteRenderer> myRenderer;
    int sortingOrderNum = 0;

    Vec3 offset;
    bool isDrag = false;
    bool isReturning = false;
    bool isPlaced = false;

    void OnFirstFrame() override;
    void OnPointerPressed(const PointerEvent& event) override;
    void OnPointerDragged(const PointerEvent& event) override;
    void OnPointerReleased(const PointerEvent& event) override;

    // Back under the recorded parent; local position, rotation and scale tween to the
    // recorded values over 0.25 s (linear), with the refused-drop sound. The sorting order
    // comes back and isReturning clears when the scale arrives.
    void Return();
    // Deactivates the item; an accepted drop usually schedules it.
    void Off();

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("myHintNumberValue", &DraggableItemBase::myHintNumberValue)
            .Field("DragSpeed", &DraggableItemBase::DragSpeed)
            .Field("screenPoint", &DraggableItemBase::screenPoint)
            .Method("Return", &DraggableItemBase::Return)
            .Method("Off", &DraggableItemBase::Off);
    }

  protected:
    virtual LevelScript* Host() const = 0;

    // The level's own refusals, on top of the input gate and the item's state. The plain
    // form refuses nothing; LevelIsPlaying and LevelIsIdle are the usual other forms.
    virtual bool LevelAllows(DragPhase) const { return true; }
    // Whether a hit of the release ray cast takes the item: a trigger, in the plain form.
    virtual bool Accepts(const RaycastHit2D& hit) const;
    // The level's reaction to an accepted drop: isPlaced, its scene, the hint-step report,
    // the success sound, a delayed Off.
    virtual void OnDropAccepted(const RaycastHit2D& hit) = 0;
    virtual int DropLayerMask() const;
    virtual AudioClipPtr PickUpClip() const;
    // After the common pick-up steps (panels to show, a child to activate).
    virtual void OnPickedUp() {}
    // After a return has arrived and the sorting order is back.
    virtual void OnReturnFinished() {}

    // A few quick swings about where it rests, ending exactly there: a press refused for a
    // reason the player should see (not yet its turn, someone busy).
    void ShakeInPlace();

    // The level is neither won nor dead / neither won, dead nor busy.
    bool LevelIsPlaying() const { return Host()->IsPlaying(); }
    bool LevelIsIdle() const { return Host()->IsIdle(); }
    // The pointer as a world point at the depth of screenPoint.z.
    Vec3 PointerWorldPoint(const PointerEvent& event) const;

    // The script of type Panel on a hit trigger collider, or null.
    template <class Panel>
    static Panel* PanelOn(const RaycastHit2D& hit) {
        if (!hit || !hit.collider->isTrigger) return nullptr;
        return hit.collider->object().template GetComponent<Panel>();
    }

    // The sorting order while held; drawn above the HUD from 2000 on.
    int dragSortingOrder = 100;
    // Items held in a scrolling tray stay under their cell while dragged.
    bool detachOnPress = true;

  private:
    bool InputAllowed(DragPhase phase) const;
};

// A draggable item of a level; its `level` is found above (see DescribeLevel).
template <class Level>
class DraggableItem : public DraggableItemBase {
  public:
    Ref<Level> level;

    template <class D>
    static void Describe(Describer<D>& d) {
        DraggableItemBase::Describe(d);
        DescribeLevel(d, &DraggableItem::level);
    }

  protected:
    LevelScript* Host() const override { return level.get(); }
};

}  // namespace ts
