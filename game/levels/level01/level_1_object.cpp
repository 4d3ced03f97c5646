#include "game/levels/level01/level_1_object.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeReach = 0.12f;
constexpr float kShakeSwings = 2;

}  // namespace

bool Level_1_Object::RopeReachesMe() const {
    return level->ropeNumber >= minRopesToPlace;
}

void Level_1_Object::OnPointerPressed(const PointerEvent& event) {
    if (RefusedOnlyForTheRope()) {
        ShakeInPlace();
        PlayLevelSound(level->DragEndFail);
        return;
    }
    DraggableItem::OnPointerPressed(event);
}

bool Level_1_Object::RefusedOnlyForTheRope() const {
    return level && LevelScript::InputAllowed() && !isDrag && !isReturning && !isPlaced &&
           !RopeReachesMe();
}

// The swings die away as the shake ends, so the last frame puts it back on startPos. A shake
// begun again mid-way starts from rest; one that outlives the rope's growing leaves a picked-up
// item alone.
void Level_1_Object::ShakeInPlace() {
    Transform& t = transform();
    Tweens::Kill(t);
    t.SetLocalPosition(startPos);
    Tweens::To(
        t, [] { return 0.0f; },
        [this](float progress) {
            if (isDrag || isReturning || isPlaced) return;
            float swing = std::sin(progress * kShakeSwings * 2 * std::numbers::pi_v<float>);
            transform().SetLocalPosition(
                {startPos.x + kShakeReach * swing * (1 - progress), startPos.y, startPos.z});
        },
        1.0f, kShakeSeconds)
        .Ease(Ease::Linear);
}

// A release is judged by where it lands, so the rope's length matters only to the press
// and the drag.
bool Level_1_Object::LevelAllows(DragPhase phase) const {
    return phase == DragPhase::Release || RopeReachesMe();
}

bool Level_1_Object::Accepts(const RaycastHit2D& hit) const {
    return DraggableItem::Accepts(hit) && RopeReachesMe();
}

void Level_1_Object::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    if (myRenderer) myRenderer->SetEnabled(false);
    if (myRope && level->lastPosition) {
        myRope->transform().SetPosition(level->lastPosition->position());
        if (myRope->myRender) {
            myRope->myRender->sortingOrder = level->ropeNumber;
            myRope->myRender->SetEnabled(true);
        }
        level->lastPosition = myRope->bottomPoint;
    }
    level->CountStep();
    ReportHintStep(myHintNumberValue);
    level->CheckCam();
    PlayLevelSound(level->DragEndSuccess);
    SetAllActive(offActions, false);
}

AudioClipPtr Level_1_Object::PickUpClip() const {
    if (isSocks) return level->socksClip;
    if (isHair) return level->hairClip;
    return level->DragStart;
}

void Level_1_Object::Describe(Describer<Level_1_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("minRopesToPlace", &Level_1_Object::minRopesToPlace)
        .Field("myRope", &Level_1_Object::myRope)
        .Field("isSocks", &Level_1_Object::isSocks)
        .Field("isHair", &Level_1_Object::isHair)
        .Field("offActions", &Level_1_Object::offActions);
}

}  // namespace ts
