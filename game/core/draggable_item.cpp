#include "game/core/draggable_item.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"

namespace ts {

namespace {

constexpr float kReturnSeconds = 0.25f;
constexpr float kHeldScale = 1.1f;

}  // namespace

void DraggableItemBase::OnFirstFrame() {
    Transform& t = transform();
    myParent = t.parent();
    myRenderer = object().GetComponent<SpriteRenderer>();
    if (myRenderer) sortingOrderNum = myRenderer->sortingOrder;
    startPos = t.localPosition();
    startScale = t.localScale();
    startRot = t.localRotation();
}

void DraggableItemBase::OnPointerPressed(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Press) || isDrag || isReturning || isPlaced) return;
    isDrag = true;
    Transform& t = transform();
    offset = t.position() - PointerWorldPoint(event);
    if (detachOnPress) t.SetParent(nullptr);
    if (myRenderer) myRenderer->sortingOrder = dragSortingOrder;
    t.SetLocalScale(startScale * kHeldScale);
    t.SetRotation(Quat::Identity());
    PlayLevelSound(PickUpClip());
    OnPickedUp();
}

void DraggableItemBase::OnPointerDragged(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Drag) || !isDrag) return;
    Transform& t = transform();
    Vec3 at = t.position();
    t.SetPosition(at + (PointerWorldPoint(event) + offset - at) * Clamp01(DragSpeed));
}

void DraggableItemBase::OnPointerReleased(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Release) || !isDrag) return;
    isDrag = false;
    RaycastHit2D hit =
        Physics2D::Raycast(PointerWorldPoint(event).xy(), {0, 0}, INFINITY, DropLayerMask());
    if (Accepts(hit))
        OnDropAccepted(hit);
    else
        Return();
}

void DraggableItemBase::Return() {
    isReturning = true;
    Transform& t = transform();
    t.SetParent(myParent.get());
    Tweens::LocalMove(t, startPos, kReturnSeconds).Ease(Ease::Linear);
    Tweens::LocalRotate(t, startRot, kReturnSeconds).Ease(Ease::Linear);
    Tweens::Scale(t, startScale, kReturnSeconds).Ease(Ease::Linear).OnComplete([this] {
        if (myRenderer) myRenderer->sortingOrder = sortingOrderNum;
        isReturning = false;
        OnReturnFinished();
    });
    if (const LevelScript* level = Host()) PlayLevelSound(level->DragEndFail);
}

void DraggableItemBase::Off() {
    object().SetActive(false);
}

bool DraggableItemBase::Accepts(const RaycastHit2D& hit) const {
    return hit && hit.collider->isTrigger;
}

int DraggableItemBase::DropLayerMask() const {
    return Host()->panelLayer;
}

AudioClipPtr DraggableItemBase::PickUpClip() const {
    return Host()->DragStart;
}

Vec3 DraggableItemBase::PointerWorldPoint(const PointerEvent& event) const {
    const Camera* camera = Camera::Main();
    if (!camera) return event.worldPosition;
    return camera->ScreenToWorldPoint(
        {event.screenPosition.x, event.screenPosition.y, screenPoint.z});
}

// An item without its level cannot tell what the level allows; it stays where it is.
bool DraggableItemBase::InputAllowed(DragPhase phase) const {
    return Host() && LevelScript::InputAllowed() && LevelAllows(phase);
}

}  // namespace ts
