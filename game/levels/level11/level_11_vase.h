#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"

namespace ts {

template <class T>
class Describer;

// The vase a thief hides in, broken by a hammer. Its object starts inactive and the hammer
// tool switches it on: from then the hammer swings three times, the vase cracking a little
// more at each blow, and at the last its pieces fly to where they land. Then the hammer
// goes and the thief inside can be caught.
class Level_11_Vase : public Script {
  public:
    // Under this object, so that hiding it at the end leaves the sequence running.
    Ref<Transform> hammer;
    // Whole, cracked, more cracked, broken.
    Ref<SceneObject> vase_1;
    Ref<SceneObject> vase_2;
    Ref<SceneObject> vase_3;
    Ref<SceneObject> vase_4;
    std::vector<Ref<Transform>> vase_4_Pieces;
    // Where the piece of the same index lands.
    std::vector<Ref<Transform>> vase_5_Pos;
    Ref<BoxCollider2D> thiefCollider;

    // Each swing takes this long, and the next waits for it.
    static constexpr float kSwingSeconds = 0.2f;
    static constexpr float kRaisedZ = 0;
    static constexpr float kStruckZ = -45;

    void OnFirstFrame() override;

    static void Describe(Describer<Level_11_Vase>& d);

  private:
    Sequence Smash();
    // Starts the hammer towards world rotation z; it gets there in kSwingSeconds.
    void Swing(float z);
    void ScatterPieces();
};

}  // namespace ts
