#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/transform.h"

namespace ts {

template <class T>
class Describer;

// Keeps a target on the move (the snake, the mouse): towards each of pathPoints in turn at
// moveSpeed world units per second, round again when loop is set, else stopping at the
// last. A tool taken on the target stops it for good.
class Level_7_PathFollower : public Script {
  public:
    // Closer than this, a point counts as reached.
    static constexpr float kReachedDistance = 0.1f;

    std::vector<Ref<Transform>> pathPoints;
    float moveSpeed = 5;
    bool loop = true;
    int currentIndex = 0;
    bool isMoving = true;

    void OnUpdate() override;
    void StartMovement() { isMoving = true; }
    void PauseMovement() { isMoving = false; }

    static void Describe(Describer<Level_7_PathFollower>& d);
};

}  // namespace ts
