#pragma once

#include <initializer_list>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// One maid of the row of suspects. Her normal picture (maid) gives way to the picture a
// clue shows of her: a pimple, a colour card, socks or bare feet, the hand she takes the
// money with, a short skirt, her height, her fingerprint, and for the thief the end picture
// with the necklace. She blinks at her own pace. Once a clue clears her (OnMove) she is no
// longer a suspect and walks out on her side of the room, never to come back.
class Level_36_Maid : public Script {
  public:
    // One of her pictures.
    using Picture = Ref<SceneObject> Level_36_Maid::*;

    Ref<SceneObject> maid;
    Ref<SceneObject> maid_eyes_Blink;
    Ref<SceneObject> maid_pimple;
    Ref<SceneObject> maid_Color_Blind;
    Ref<SceneObject> maid_Color_Blind_Board_Green;
    Ref<SceneObject> maid_Color_Blind_Board_Brown;
    Ref<SceneObject> maid_Socks;
    Ref<SceneObject> maid_Bare_Foot;
    Ref<SceneObject> maid_Lefti;
    Ref<SceneObject> maid_Righti;
    Ref<SceneObject> maid_short_skirt;
    Ref<SceneObject> maid_Height;
    Ref<SceneObject> maid_Height_130;
    Ref<SceneObject> maid_Height_140;
    Ref<SceneObject> maid_Finger_Print;
    Ref<SceneObject> maid_Final;
    Ref<SceneObject> maid_Final_Necklace;

    // Cleared: she has walked out and is no longer a suspect.
    bool isAvailable = false;

    static constexpr float kWalkOutX = 15;
    static constexpr float kWalkSpeed = 3;
    static constexpr float kEyesOpenMin = 1.75f;
    static constexpr float kEyesOpenMax = 2.25f;
    static constexpr float kEyesClosedMin = 0.25f;
    static constexpr float kEyesClosedMax = 0.75f;

    void OnFirstFrame() override;

    // Her normal picture goes, these pictures come.
    void ShowClue(std::initializer_list<Picture> pictures);
    // Back to her normal picture; colour cards and height marks stay as they are, hidden
    // with the picture they belong to.
    void ShowNormal();
    // Sent out: she walks off on her side of the room (the left one from the middle).
    void OnMove();

    static void Describe(Describer<Level_36_Maid>& d);

  private:
    Sequence Blink();
};

}  // namespace ts
