/*
 * Takes an item from press to drop by way of its state flags. A press sets isDrag; the release
 * clears it and either hands the hit to OnDropAccepted or starts Return, during which isReturning
 * refuses new presses. OnFirstFrame records the resting parent, pose and sorting order that the
 * return restores, so it has to run before the first drag. Derived items supply the level and the
 * reaction to a drop, and may replace the checks and the pick-up sound.
 */
#include "game/core/draggable_item.h"

#include <cmath>
#include <numbers>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"

namespace ts {

namespace {

constexpr float kReturnSeconds = 0.25f;
constexpr float kHeldScale = 1.1f;
constexpr float kShakeSeconds = 0.3f;
// Measured in the parent's local units, since the shake moves the local position.
constexpr float kShakeReach = 0.12f;
constexpr float kShakeSwings = 2;

}  // namespace

void DraggableItemBase::OnFirstFrame() {
    Transform& t = transform();
    myParent = t.parent();
    myRenderer = object().GetComponent<SpriteRenderer>();
    if (myRenderer) sortingOrderNum = myRenderer->sortingOrder;
    // The pose is recorded relative to the parent, so an item whose parent has moved meanwhile
    // still returns to its place within it.
    startPos = t.localPosition();
    startScale = t.localScale();
    startRot = t.localRotation();
}

void DraggableItemBase::OnPointerPressed(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Press) || isDrag || isReturning || isPlaced) return;
    isDrag = true;
    Transform& t = transform();
    // Keeps the distance between the item's origin and the grabbed point, so the item does not
    // jump to centre itself on the pointer.
    offset = t.position() - PointerWorldPoint(event);
    if (detachOnPress) t.SetParent(nullptr);
    if (myRenderer) myRenderer->sortingOrder = dragSortingOrder;
    t.SetLocalScale(startScale * kHeldScale);
    // Sets the world rotation, so an item that stays under a rotated parent turns upright too.
    t.SetRotation(Quat::Identity());
    PlayLevelSound(PickUpClip());
    OnPickedUp();
}

void DraggableItemBase::OnPointerDragged(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Drag) || !isDrag) return;
    Transform& t = transform();
    Vec3 at = t.position();
    // Covers the fraction DragSpeed of the remaining way: with 0.25 and 8 units to go it moves 2,
    // with 1 it arrives at once. The clamp prevents overshooting.
    t.SetPosition(at + (PointerWorldPoint(event) + offset - at) * Clamp01(DragSpeed));
}

void DraggableItemBase::OnPointerReleased(const PointerEvent& event) {
    if (!InputAllowed(DragPhase::Release) || !isDrag) return;
    isDrag = false;
    // A ray without direction tests just the point under the pointer, so the pointer and not the
    // item's outline decides the drop.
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
    // The parent comes first because the tweens below aim at values local to it.
    t.SetParent(myParent.get());
    Tweens::LocalMove(t, startPos, kReturnSeconds).Ease(Ease::Linear);
    Tweens::LocalRotate(t, startRot, kReturnSeconds).Ease(Ease::Linear);
    // All three tweens last equally long, so the end of this one stands for the whole return.
    // Until then the item keeps its raised sorting order and flies back above the scene.
    Tweens::Scale(t, startScale, kReturnSeconds).Ease(Ease::Linear).OnComplete([this] {
        if (myRenderer) myRenderer->sortingOrder = sortingOrderNum;
        isReturning = false;
        OnReturnFinished();
    });
    if (const LevelScript* level = Host()) PlayLevelSound(level->DragEndFail);
}

// The swings die away as the shake ends, so the last frame puts it back on startPos. A shake
// begun again mid-way starts from rest; one that outlives the refusal leaves a picked-up
// item alone.
void DraggableItemBase::ShakeInPlace() {
    Transform& t = transform();
    Tweens::Kill(t);
    t.SetLocalPosition(startPos);
    Tweens::To(
        t, [] { return 0.0f; },
        [this](float progress) {
            if (isDrag || isReturning || isPlaced) return;
            // Two full sine swings, shrinking as progress grows: at 0.125 the sine is 1 and the
            // offset 0.12 * 0.875 = 0.105; at 0.375 it is -1 and the offset -0.075.
            float swing = std::sin(progress * kShakeSwings * 2 * std::numbers::pi_v<float>);
            transform().SetLocalPosition(
                {startPos.x + kShakeReach * swing * (1 - progress), startPos.y, startPos.z});
        },
        1.0f, kShakeSeconds)
        .Ease(Ease::Linear);
}

void DraggableItemBase::Off() {
    object().SetActive(false);
}

bool DraggableItemBase::Accepts(const RaycastHit2D& hit) const {
    return hit && hit.collider->isTrigger;
}

// Uses Host without a null test, relying on InputAllowed having checked it earlier in the same
// release.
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
    // Host is tested first because LevelAllows may call LevelIsPlaying or LevelIsIdle, which
    // dereference it.
    return Host() && LevelScript::InputAllowed() && LevelAllows(phase);
}

}  // namespace ts
