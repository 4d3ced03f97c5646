/*
 * Moves an item with the pointer, then fixes it on the drop zone or tweens it back to where the
 * press found it. The press sets home_ and grabOffset_, which the drag and the release rely on.
 */
#include "tests/sample/scripts/sample_draggable.h"

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tweens.h"

namespace ts {

void SampleDraggable::OnPointerPressed(const PointerEvent& event) {
    if (placed_) return;
    home_ = transform().position();
    // Keeps the grabbed point under the pointer: home x 5 pressed at 4 gives 1, so a pointer at 7
    // puts the item at 8.
    grabOffset_ = home_ - event.worldPosition;
}

void SampleDraggable::OnPointerDragged(const PointerEvent& event) {
    if (placed_) return;
    Vec3 to = event.worldPosition + grabOffset_;
    transform().SetPosition({to.x, to.y, home_.z});
}

void SampleDraggable::OnPointerReleased(const PointerEvent&) {
    if (placed_) return;
    if (dropZone->OverlapPoint(transform().position().xy())) {
        placed_ = true;
        Vec3 zone = dropZone->transform().position();
        transform().SetPosition({zone.x, zone.y, home_.z});
        Prefs::SetInt(prefKey, 1);
        reward->SetActive(true);
        Log::Info("item placed");
    } else {
        Tweens::Move(transform(), home_, 0.25f);
        Log::Info("item returned");
    }
}

void SampleDraggable::Describe(Describer<SampleDraggable>& d) {
    d.Field("dropZone", &SampleDraggable::dropZone)
        .Field("reward", &SampleDraggable::reward)
        .Field("prefKey", &SampleDraggable::prefKey);
}

}  // namespace ts
