#pragma once

#include "engine/core/scene_event.h"
#include "game/core/draggable_item.h"
#include "game/levels/level03/level_3.h"

namespace ts {

// A thing of the man's that the player drags out for the brides to see. The socks go onto
// the cake (or, marked for it, into the dustbin); everything else onto the man. The wallet
// is believed only after the phone step. What an accepted drop exposes is its onPlaced.
class Level_3_Object : public DraggableItem<Level_3> {
  public:
    SceneEvent onPlaced;
    bool isWallet = false;
    bool isSocks = false;
    bool useForDustbin = false;

    // The item stays a moment where it landed before it goes.
    static constexpr float kOffDelay = 0.05f;

    static void Describe(Describer<Level_3_Object>& d);

  protected:
    int DropLayerMask() const override;
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

}  // namespace ts
