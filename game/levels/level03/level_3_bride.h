#pragma once

#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

// One bride of the row: the wind lifts her veil, she walks out of the room, or, as the
// last one left, she shows her face.
class Level_3_Bride : public Script {
  public:
    // Which picture the wind shows of her.
    bool isBlack = false;
    Ref<SceneObject> simpleBride;
    Ref<SceneObject> simpleBrideWhite;
    Ref<SceneObject> simpleBrideBlack;
    Ref<SceneObject> finalBride;
    Ref<SceneObject> frontVeil;

    // How far out of the room she walks, and how fast.
    static constexpr float kExitX = 15;
    static constexpr float kWalkSpeed = 3;

    void OnWindowOpen();
    void OnWindowClose();
    // Leaves by the nearer side; a bride standing in the middle goes left.
    void OnMove();
    void OnFinal();

    static void Describe(Describer<Level_3_Bride>& d);
};

}  // namespace ts
