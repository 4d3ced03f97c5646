#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// Tells the player, once a run, that progress cannot be saved (a full or read-only disk):
// `card` shows for `showSeconds` over whatever is on screen, taking no touch, and the game
// goes on; every later save tries again.
class SaveNotice : public Script {
  public:
    Ref<SceneObject> card;
    float showSeconds = 4;

    void OnUpdate() override;

    static void Describe(Describer<SaveNotice>& d);

  private:
    Sequence Show();
};

}  // namespace ts
