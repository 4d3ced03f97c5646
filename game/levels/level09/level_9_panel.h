#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween_player.h"
#include "game/core/hint_step.h"
#include "game/core/level_companion.h"
#include "game/levels/level09/level_9.h"

namespace ts {

template <class T>
class Describer;

// A drop spot of the home. An ordinary spot turns rich at its first valuable and goes,
// possibly opening a further spot (otherCol). The cart spot takes each valuable as trash
// and rolls it away, leaving money 2 s later; until then it stays and takes more, each
// replaying the cart. A special spot (isPhone, isMilk, isMedicine) is a person waiting for
// their special item; its collider is opened by the level.
class Level_9_Panel : public LevelCompanion<Level_9> {
  public:
    int myHintNumberValue = kNoHintStep;
    bool isCartPanel = false;
    // The cart's design-time tweens, replayed from their start at every drop.
    std::vector<Ref<TweenPlayer>> allAnims;
    Ref<SceneObject> myRichPart;
    // The trash shown in the cart.
    Ref<SceneObject> trash_1;
    // Kept for the scene data's sake; the cart shows one load of trash.
    Ref<SceneObject> trash_2;
    AudioClipPtr impact_1;
    // Kept for the scene data's sake; the trash lands with impact_1.
    AudioClipPtr impact_2;
    AudioClipPtr cart;
    AudioClipPtr money;
    // A spot that cannot be reached until this one is done.
    Ref<Collider2D> otherCol;
    bool isPhone = false;
    bool isMilk = false;
    bool isMedicine = false;

    // The cart's hint line; the cart marks it on the list only, without a report.
    static constexpr int kCartHintStep = 0;
    static constexpr double kMoneyDelay = 2;

    // An ordinary drop arrived; the argument is not used.
    void MakeRich(int trash);
    // The cart rolls away with its trash; the money follows. Other spots just go.
    void Off();
    void SHowRichPartMoney();

    static void Describe(Describer<Level_9_Panel>& d);

  private:
    void OpenOtherSpot();
};

}  // namespace ts
