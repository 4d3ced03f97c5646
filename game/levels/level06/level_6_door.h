#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/level_companion.h"

namespace ts {

template <class T>
class Describer;

class Level_6;

// One door of the row. Its own collider stays off until the level reaches stepNum, and
// comes on then only for a door that takes a dropped thing (isNeed). The level plays the
// door's step scene through its lists: onObjs on and offObjsStart off when the step
// begins, offObjs off and onObjsEnd on when it ends.
class Level_6_Door : public LevelCompanion<Level_6> {
  public:
    Ref<BoxCollider2D> col;
    int stepNum = 0;
    bool isNeed = false;
    std::vector<Ref<SceneObject>> onObjs;
    std::vector<Ref<SceneObject>> offObjsStart;
    std::vector<Ref<SceneObject>> offObjs;
    std::vector<Ref<SceneObject>> onObjsEnd;

    static constexpr double kPollSeconds = 0.1;

    void OnFirstFrame() override;

    static void Describe(Describer<Level_6_Door>& d);

  private:
    Sequence WaitForMyStep();
};

}  // namespace ts
