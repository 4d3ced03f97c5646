#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"

namespace ts {

template <class T>
class Describer;

// A student at a desk. Child 0 is the body, its child 0 the elbow, and that one's child 0
// the hand; children 1 to 6 of the body are the face overlays: the mouse, the paint, the
// sleep, the drool, the second sleep picture and the dizzy face, each a sprite switched on
// by enabling it. The student is dizzy for the first 5 s and then for 3 s after every 10 s
// while seated. A step takes the student away: the body and every face but the dizzy one
// flash grey, blink out, and the student is gone.
class Level_8_Student : public Script {
  public:
    Ref<SpriteRenderer> mouseExpression;
    Ref<SpriteRenderer> paintExpression;
    Ref<SpriteRenderer> sleepExpression;
    Ref<SpriteRenderer> sleepExpression2;
    Ref<SpriteRenderer> droolExpression;
    Ref<SpriteRenderer> dizzyExpression;
    Ref<SpriteRenderer> _body;
    Ref<SpriteRenderer> _elbow;
    Ref<SpriteRenderer> _hand;
    bool isAvailable = true;

    static constexpr double kFirstDizzySeconds = 5;
    static constexpr double kSeatedSeconds = 10;
    static constexpr double kDizzySeconds = 3;
    static constexpr float kGreySeconds = 0.25f;
    static constexpr double kGreyFlashSeconds = 1;
    static constexpr float kBlinkSeconds = 0.125f;
    static constexpr int kFlashLegs = 4;
    static constexpr double kGoneSeconds = 0.25;

    void OnCreated() override;
    void OnFirstFrame() override;

    // The student leaves: no step takes them any more, and after `wait` they vanish with
    // `clip`.
    void DisAppearMe(float wait, AudioClipPtr clip);
    // A face overlay shows; one that is missing is skipped.
    static void ShowExpression(const Ref<SpriteRenderer>& expression);

    static void Describe(Describer<Level_8_Student>& d);

  private:
    Sequence FirstDizzy();
    Sequence Dizzy();
    Sequence Vanish(float wait, AudioClipPtr clip);
    // The eight pictures that flash and blink out as the student leaves.
    template <class Each>
    void ForEachVanishing(Each each);
};

}  // namespace ts
