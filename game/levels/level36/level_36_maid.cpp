/*
 * Swaps one maid between her normal picture and her clue pictures, runs her endless blink, and
 * walks her out at most once. Pictures are passed as pointers to members, so a caller names them
 * without holding the maid's objects. The blink changes only its own picture, so clues may come
 * and go at any point of it.
 */
#include "game/levels/level36/level_36_maid.h"

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_36_Maid::OnFirstFrame() {
    StartSequence(Blink());
}

// Each maid draws her own times, so the row never blinks in step.
Sequence Level_36_Maid::Blink() {
    // The loop never ends by itself; the waits inside it hand control back, so it can run for ever
    // without stalling a frame.
    for (;;) {
        SetActive(maid_eyes_Blink, false);
        co_await Wait(Random::Range(kEyesOpenMin, kEyesOpenMax));
        SetActive(maid_eyes_Blink, true);
        co_await Wait(Random::Range(kEyesClosedMin, kEyesClosedMax));
    }
}

void Level_36_Maid::ShowClue(std::initializer_list<Picture> pictures) {
    // Clue pictures already on stay on, so two calls without ShowNormal between them show both
    // sets.
    SetActive(maid, false);
    for (Picture picture : pictures) SetActive(this->*picture, true);
}

void Level_36_Maid::ShowNormal() {
    SetActive(maid, true);
    // A new clue picture must join this list, or it stays on beside the normal one.
    // maid_Final_Necklace is not touched here.
    for (Picture picture : {&Level_36_Maid::maid_pimple, &Level_36_Maid::maid_Color_Blind,
                            &Level_36_Maid::maid_Bare_Foot, &Level_36_Maid::maid_Socks,
                            &Level_36_Maid::maid_Lefti, &Level_36_Maid::maid_Righti,
                            &Level_36_Maid::maid_short_skirt, &Level_36_Maid::maid_Height,
                            &Level_36_Maid::maid_Finger_Print, &Level_36_Maid::maid_Final})
        SetActive(this->*picture, false);
}

void Level_36_Maid::OnMove() {
    // The flag is set before the tween starts, so a second call, from another answer that clears
    // the same maid, does not start a second walk.
    if (isAvailable) return;
    isAvailable = true;
    Transform& t = transform();
    // SpeedBased makes the last number a speed rather than a duration: a maid at x = 3 has 12
    // units to go to 15 and takes 4 units of time, one at x = 9 takes 2.
    Tweens::MoveX(t, t.position().x > 0 ? kWalkOutX : -kWalkOutX, kWalkSpeed).SpeedBased();
}

void Level_36_Maid::Describe(Describer<Level_36_Maid>& d) {
    d.Field("maid", &Level_36_Maid::maid)
        .Field("maid_eyes_Blink", &Level_36_Maid::maid_eyes_Blink)
        .Field("maid_pimple", &Level_36_Maid::maid_pimple)
        .Field("maid_Color_Blind", &Level_36_Maid::maid_Color_Blind)
        .Field("maid_Color_Blind_Board_Green", &Level_36_Maid::maid_Color_Blind_Board_Green)
        .Field("maid_Color_Blind_Board_Brown", &Level_36_Maid::maid_Color_Blind_Board_Brown)
        .Field("maid_Socks", &Level_36_Maid::maid_Socks)
        .Field("maid_Bare_Foot", &Level_36_Maid::maid_Bare_Foot)
        .Field("maid_Lefti", &Level_36_Maid::maid_Lefti)
        .Field("maid_Righti", &Level_36_Maid::maid_Righti)
        .Field("maid_short_skirt", &Level_36_Maid::maid_short_skirt)
        .Field("maid_Height", &Level_36_Maid::maid_Height)
        .Field("maid_Height_130", &Level_36_Maid::maid_Height_130)
        .Field("maid_Height_140", &Level_36_Maid::maid_Height_140)
        .Field("maid_Finger_Print", &Level_36_Maid::maid_Finger_Print)
        .Field("maid_Final", &Level_36_Maid::maid_Final)
        .Field("maid_Final_Necklace", &Level_36_Maid::maid_Final_Necklace)
        .Field("isAvailable", &Level_36_Maid::isAvailable)
        .Method("OnMove", &Level_36_Maid::OnMove);
}

}  // namespace ts
