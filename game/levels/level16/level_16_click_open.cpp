/*
 * Passes a tapped object's scene references on to the level and picks the tap sound by kind, with
 * traps sounding like loot.
 */
#include "game/levels/level16/level_16_click_open.h"

#include "engine/core/describe.h"

namespace ts {

AudioClipPtr Level_16_ClickOpen::TapClip() const {
    return useForStep ? level->succes_1 : level->succes_2;
}

void Level_16_ClickOpen::OnTapped() {
    // useForDeath has an effect only together with useForStep; alone it never reaches the level.
    if (useForStep)
        level->ThiefInAction(myPrefab, myMark, boxSprite, useForDeath, myHintNumberValue);
}

void Level_16_ClickOpen::Describe(Describer<Level_16_ClickOpen>& d) {
    TapTarget::Describe(d);
    d.Field("useForStep", &Level_16_ClickOpen::useForStep)
        .Field("boxSprite", &Level_16_ClickOpen::boxSprite)
        .Field("myPrefab", &Level_16_ClickOpen::myPrefab)
        .Field("myMark", &Level_16_ClickOpen::myMark)
        .Field("useForDeath", &Level_16_ClickOpen::useForDeath);
}

}  // namespace ts
