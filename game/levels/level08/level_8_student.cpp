/*
 * Finds a student's sprites by their place in the hierarchy, then runs two timelines on them. The
 * dizzy face comes and goes in a loop for as long as the student is available. DisAppearMe starts
 * the other, in which the remaining sprites flash grey, blink and are switched off with the
 * object; isAvailable is what links the two.
 */
#include "game/levels/level08/level_8_student.h"

#include <initializer_list>

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"

namespace ts {

namespace {

// The sprite of child `index` of `parent`, or null when there is none.
SpriteRenderer* RendererOfChild(Transform* parent, int index) {
    // A missing parent gives null, so a gap high in the hierarchy leaves the sprites below it null
    // instead of failing.
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->object().GetComponent<SpriteRenderer>();
}

Transform* ChildOf(Transform* parent) {
    return parent && parent->childCount() > 0 ? parent->GetChild(0) : nullptr;
}

void SetShown(const Ref<SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

const Color kFlashGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The overlays are told apart by child index alone, so reordering the body's children would swap
// the faces.
void Level_8_Student::OnCreated() {
    Transform* body = ChildOf(&transform());
    Transform* elbow = ChildOf(body);
    _body = RendererOfChild(&transform(), 0);
    _elbow = RendererOfChild(body, 0);
    _hand = RendererOfChild(elbow, 0);
    mouseExpression = RendererOfChild(body, 1);
    paintExpression = RendererOfChild(body, 2);
    sleepExpression = RendererOfChild(body, 3);
    droolExpression = RendererOfChild(body, 4);
    sleepExpression2 = RendererOfChild(body, 5);
    dizzyExpression = RendererOfChild(body, 6);
}

void Level_8_Student::OnFirstFrame() {
    StartSequence(FirstDizzy());
}

Sequence Level_8_Student::FirstDizzy() {
    SetShown(dizzyExpression, true);
    co_await Wait(kFirstDizzySeconds);
    SetShown(dizzyExpression, false);
    StartSequence(Dizzy());
}

// Counted from the first frame, the face shows from 0 to 5 s, then from 15 to 18 s, from 28 to 31
// s and so on.
Sequence Level_8_Student::Dizzy() {
    for (;;) {
        co_await Wait(kSeatedSeconds);
        if (!isAvailable) continue;
        SetShown(dizzyExpression, true);
        co_await Wait(kDizzySeconds);
        SetShown(dizzyExpression, false);
    }
}

void Level_8_Student::ShowExpression(const Ref<SpriteRenderer>& expression) {
    SetShown(expression, true);
}

void Level_8_Student::DisAppearMe(float wait, AudioClipPtr clip) {
    // Cleared before the wait begins, so no other step can pick this student meanwhile.
    isAvailable = false;
    StartSequence(Vanish(wait, std::move(clip)));
}

// Skips sprites that were not found. The dizzy face is left out, as Dizzy drives it.
template <class Each>
void Level_8_Student::ForEachVanishing(Each each) {
    for (const Ref<SpriteRenderer>* part :
         {&_body, &_elbow, &_hand, &mouseExpression, &paintExpression, &droolExpression,
          &sleepExpression, &sleepExpression2})
        if (*part) each(**part);
}

// Four yoyo legs of 0.25 s fill the 1 s grey flash, and the even count brings the colours back
// before the blink. Four legs of 0.125 s fill the two last waits, 0.5 s together. With a wait of 1
// s the student is gone after 2.5 s.
Sequence Level_8_Student::Vanish(float wait, AudioClipPtr clip) {
    co_await Wait(wait);
    ForEachVanishing([](SpriteRenderer& part) {
        Tweens::Color(part, kFlashGrey, kGreySeconds)
            .Ease(Ease::Linear)
            .Loops(kFlashLegs, LoopType::Yoyo);
    });
    co_await Wait(kGreyFlashSeconds);
    ForEachVanishing([](SpriteRenderer& part) {
        Tweens::Fade(part, 0, kBlinkSeconds).Ease(Ease::Linear).Loops(kFlashLegs, LoopType::Yoyo);
    });
    PlayLevelSound(clip);
    co_await Wait(kGoneSeconds);
    co_await Wait(kGoneSeconds);
    object().SetActive(false);
}

void Level_8_Student::Describe(Describer<Level_8_Student>& d) {
    d.Field("isAvailable", &Level_8_Student::isAvailable);
}

}  // namespace ts
