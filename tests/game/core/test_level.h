#pragma once

#include "game/core/draggable_item.h"
#include "game/core/drop_target.h"
#include "game/core/level_script.h"
#include "game/core/tap_target.h"

namespace ts {

template <class T>
class Describer;

// A small level built on the level contract the way the game's levels are: the
// plain start and per-frame steps, steps counted by accepted drops, the common
// win and failure, and the idle help.
class TestLevel : public LevelScript {
  public:
    void OnFirstFrame() override;
    void OnUpdate() override;

    static void Describe(Describer<TestLevel>& d);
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

void RegisterContractTestTypes();

}  // namespace ts
