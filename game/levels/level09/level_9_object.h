#pragma once

#include <optional>

#include "game/core/draggable_item.h"
#include "game/levels/level09/level_9.h"

namespace ts {

class Level_9_Panel;

// An item of the home. An ordinary one (a valuable) makes any open spot rich, whatever
// kind the spot is. A special one (the milk, the medicine, the phone) is refused until the
// ten ordinary drops are done, and then taken only by its own spot and in the story's
// order: the milk first, the medicine and the phone only once the milk beat is over. The
// level's end blocks nothing: items still move and count after a win or a give-up.
class Level_9_Object : public DraggableItem<Level_9> {
  public:
    // Kept for the scene data's sake; this level's items never stay where they were dropped.
    bool is_allowed_to_return = true;
    // Kept for the scene data's sake; the cart takes any valuable as its trash.
    bool isTrash = false;
    int trashNum = 0;
    bool isPhone = false;
    bool isMilk = false;
    bool isMedicine = false;

    static constexpr double kOffDelay = 0.05;

    bool IsOrdinary() const { return !isPhone && !isMilk && !isMedicine; }

    static void Describe(Describer<Level_9_Object>& d);

  protected:
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;

  private:
    // The beat a special drop on `spot` starts, or none when the order rules refuse it.
    std::optional<Level_9_Beat> BeatOn(const Level_9_Panel& spot) const;
    void PlaceOrdinary(Level_9_Panel& spot);
    void PlaceSpecial(Level_9_Beat beat, const RaycastHit2D& hit);
};

}  // namespace ts
