#pragma once

#include "game/core/draggable_item.h"
#include "game/levels/level15/level_15.h"

namespace ts {

template <class T>
class Describer;

// A toy in its cell of the tray. It stays under its cell while held, drawn above the HUD,
// and the tray stands still meanwhile. Dropped on the Level_15_Panel of its id it shows
// there, counts a step and leaves with its cell; anywhere else it glides back.
class Level_15_Object : public DraggableItem<Level_15> {
  public:
    int id = 0;

    static constexpr int kHeldSortingOrder = 2100;
    static constexpr double kOffDelay = 0.05;

    Level_15_Object();

    static void Describe(Describer<Level_15_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override;
    void OnReturnFinished() override;
};

}  // namespace ts
