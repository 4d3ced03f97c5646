/*
 * Plays what happens at a spot once an ordinary item lands there. An ordinary spot does everything
 * within MakeRich. The cart spreads it over time: MakeRich shows the trash, Off starts the roll,
 * and SHowRichPartMoney later brings the money, opens the next spot and hides this one.
 */
#include "game/levels/level09/level_9_panel.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_9_Panel::MakeRich(int) {
    if (isCartPanel) {
        SetActive(trash_1, true);
        PlayLevelSound(impact_1);
        ShowHintStepCompleted(kCartHintStep);
        Off();
        // The cart's win test runs at the drop and does not wait for the money, which is still
        // kMoneyDelay away.
        level->CheckWinCondition();
        return;
    }
    SetActive(myRichPart, true);
    ReportHintStep(myHintNumberValue);
    level->CheckWinCondition();
    object().SetActive(false);
    // Hiding the object does not end this call, so the next spot is still opened.
    OpenOtherSpot();
}

// A drop that comes while the cart is still rolling starts its tweens over, so the cart is
// seen to come back and roll away again.
void Level_9_Panel::Off() {
    if (!isCartPanel) {
        object().SetActive(false);
        return;
    }
    PlayLevelSound(cart);
    for (const Ref<TweenPlayer>& anim : allAnims)
        if (anim) anim->Restart();
    // The method is named by a string, so renaming it means changing this line as well as its
    // entry in Describe.
    Invoke("SHowRichPartMoney", kMoneyDelay);
}

void Level_9_Panel::SHowRichPartMoney() {
    PlayLevelSound(money);
    SetActive(myRichPart, true);
    OpenOtherSpot();
    object().SetActive(false);
}

void Level_9_Panel::OpenOtherSpot() {
    // A spot with no otherCol simply opens nothing further.
    if (otherCol) otherCol->SetEnabled(true);
}

void Level_9_Panel::Describe(Describer<Level_9_Panel>& d) {
    LevelCompanion::Describe(d);
    d.Field("myHintNumberValue", &Level_9_Panel::myHintNumberValue)
        .Field("isCartPanel", &Level_9_Panel::isCartPanel)
        .Field("allAnims", &Level_9_Panel::allAnims)
        .Field("myRichPart", &Level_9_Panel::myRichPart)
        .Field("trash_1", &Level_9_Panel::trash_1)
        .Field("trash_2", &Level_9_Panel::trash_2)
        .Field("impact_1", &Level_9_Panel::impact_1)
        .Field("impact_2", &Level_9_Panel::impact_2)
        .Field("cart", &Level_9_Panel::cart)
        .Field("money", &Level_9_Panel::money)
        .Field("otherCol", &Level_9_Panel::otherCol)
        .Field("isPhone", &Level_9_Panel::isPhone)
        .Field("isMilk", &Level_9_Panel::isMilk)
        .Field("isMedicine", &Level_9_Panel::isMedicine)
        .Method("MakeRich", &Level_9_Panel::MakeRich)
        .Method("Off", &Level_9_Panel::Off)
        .Method("SHowRichPartMoney", &Level_9_Panel::SHowRichPartMoney);
}

}  // namespace ts
