#pragma once

#include <string>
#include <vector>

#include "game/core/draggable_item.h"
#include "game/core/drop_target.h"
#include "game/core/level_script.h"
#include "game/core/tap_target.h"

namespace ts {

template <class T>
class Describer;

// A small level built on the level kit the way the game's levels are: the plain
// start and per-frame steps, steps counted by accepted drops, the common win and
// failure, and the idle help.
class TestLevel : public LevelScript {
  public:
    // The kit's hooks as they ran.
    std::vector<std::string> heard;

    void OnFirstFrame() override;

    static void Describe(Describer<TestLevel>& d);

  protected:
    void OnStepCounted() override;
    void OnGoalNotReached() override;
    void BeforeWin() override;
};

// A level that counts its own kind of step and writes no win line, as the rope level does.
class PieceLevel : public LevelScript {
  public:
    int pieces = 0;
    int totalPieces = 3;

    PieceLevel();

    static void Describe(Describer<PieceLevel>& d);
};

// A draggable item whose accepted drop counts a step, reports its hint step,
// plays the success sound and switches the item off a moment later. Drop
// targets with a number take only the item with that number.
class TestItem : public DraggableItem<TestLevel> {
  public:
    int id = 0;

    static void Describe(Describer<TestItem>& d);

  protected:
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

class TestSpot : public DropTarget<TestLevel> {
  public:
    static void Describe(Describer<TestSpot>& d);
};

// A tap target that refuses while the level's character is busy.
class TestTap : public TapTarget<TestLevel> {
  public:
    static void Describe(Describer<TestTap>& d);

  protected:
    bool LevelAllows() const override;
};

// A tap target that runs its onComplete at once, as part of the tap, and never again later.
class TestTapAtOnce : public TapTarget<TestLevel> {
  public:
    static void Describe(Describer<TestTapAtOnce>& d);

  protected:
    void OnTapped() override { CallInvoke(); }
    bool CompletesAfterTime() const override { return false; }
};

void RegisterContractTestTypes();

}  // namespace ts
