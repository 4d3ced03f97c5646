#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/core/drop_target.h"
#include "tests/game/levels/test_level/level_test.h"

namespace ts {

// Where an item of the test level goes: the door takes the key, the basket the apple
// (the item's id against the target's). A placed item switches on what shows it there.
class Level_Test_Panel : public DropTarget<Level_Test> {
  public:
    std::vector<Ref<SceneObject>> onActions;

    void ShowPlaced();

    static void Describe(Describer<Level_Test_Panel>& d) {
        DropTarget::Describe(d);
        d.Field("onActions", &Level_Test_Panel::onActions);
    }
};

}  // namespace ts
