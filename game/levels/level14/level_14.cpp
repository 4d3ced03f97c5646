/*
 * Runs a packing level in which each accepted item flies into the next box of a scrolling strip.
 * ThiefInAction takes the busy guard and either fails the level or hands the guard to Pack, which
 * grows the item, settles it in its box, counts the step and checks for a win. The step count is
 * both the index of the next box and the strip's scroll position, so the point at which Pack
 * raises it matters.
 */
#include "game/levels/level14/level_14.h"

#include <cstddef>
#include <utility>

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/core/box_strip.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_14::OnFirstFrame() {
    StartSequence(Opening());
}

// The thief whispers to get going a moment after the start.
Sequence Level_14::Opening() {
    BeginLevel();
    co_await Wait(kThiefCallSeconds);
    PlayLevelSound(thiefClip);
}

void Level_14::ThiefInAction(Ref<SceneObject> itemInScene, Ref<SpriteRenderer> boxItem,
                             bool isForDeath, int myHintNumberValue) {
    BusyGuard busy = BusyGuard::Begin(*this);
    if (!busy) return;
    if (isForDeath) {
        // The thief is knocked out: nothing moves him again.
        busy.Keep();
        FailAfterScene(0);
        return;
    }
    StartSequence(
        Pack(std::move(busy), std::move(itemInScene), std::move(boxItem), myHintNumberValue));
}

Sequence Level_14::Pack(BusyGuard busy, Ref<SceneObject> item, Ref<SpriteRenderer> boxItem,
                        int hint) {
    auto* picture = item ? item->GetComponent<SpriteRenderer>() : nullptr;
    if (picture) picture->sortingOrder = kFlyingOrder;
    if (item) Tweens::Scale(item->transform(), kGrownScale, kGrowSeconds);
    ScrollStrip(kFlyingScrollLimit);
    if (!allReactions.empty())
        PlayLevelSound(allReactions[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(allReactions.size())))]);
    co_await Wait(kGrowSeconds);

    // The count before this item is the index of its box: with 3 steps done it goes into entry 3,
    // the fourth box, at that box's first child.
    auto box = static_cast<std::size_t>(totalSteps);
    Transform* landing = box < allBoxesItems.size() && allBoxesItems[box]
                             ? allBoxesItems[box]->GetChild(0)
                             : nullptr;
    // The picture it has in its box; without one it keeps the size it has in the scene.
    const SpriteRenderer* sized = boxItem ? boxItem.get() : picture;
    // If the picture, the landing place or the size is missing, only the flight is skipped; the
    // waits and the step still follow, so the level goes on.
    const bool packs = picture && landing && sized;
    if (packs) PackIntoBox(*item, *landing, sized->pixelSize().y, kSettleSeconds);
    co_await Wait(kSettleSeconds);
    // In its box it draws with the strip, not over the result screens to come.
    if (packs) picture->sortingOrder = kPackedOrder;

    // The step counts before the strip scrolls, because ScrollStrip reads totalSteps; the earlier
    // call still used the old count. Progress and the win check wait until the voice has had its
    // pause, and the guard is released after them.
    CountStep();
    ScrollStrip(kLandedScrollLimit);
    if (hint >= 0 && static_cast<std::size_t>(hint) < stepsVoices.size())
        PlayLevelSound(stepsVoices[static_cast<std::size_t>(hint)]);
    co_await Wait(kAfterLandingSeconds);

    ShowProgress();
    CheckWinCondition();
    busy.Release();
}

void Level_14::ScrollStrip(float limit) {
    // The ts:: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    if (_contentTrans) ts::ScrollStrip(*_contentTrans, totalSteps, limit);
}

// The girl beams over the full boxes.
Sequence Level_14::onWin() {
    SetActive(girlHappyface, true);
    co_await Wait(kHappyFaceSeconds);
    PlayLevelSound(winVOClip);
    co_await Wait(kWinVoiceSeconds);
    ShowWin(1);
}

// The thief sees stars and reels, his sneaking frozen.
Sequence Level_14::onDeath(float wait) {
    co_await Wait(wait);
    SetActive(thiefHitFace, true);
    // The animations stop before Stagger starts turning the first one's object, which stands for
    // the thief.
    for (const Ref<TweenPlayer>& anim : allAnims)
        if (anim) anim->Pause();
    Stagger();
    co_await Wait(kLoseSceneSeconds);
    ShowLose(0);
}

void Level_14::Stagger() {
    if (allAnims.empty() || !allAnims.front()) return;
    Transform* thief = &allAnims.front()->object().transform();
    // The first turn goes to kStaggerAngle itself, and the endless swing then adds the same angle
    // relative to that. An angle of 10 would swing him between 10 and 20, not about upright. The
    // callback holds a plain pointer, so the thief's object must outlast the first turn.
    Tweens::Rotate(*thief, Vec3{0, 0, kStaggerAngle}, kStaggerSeconds).OnComplete([thief] {
        Tweens::Rotate(*thief, Vec3{0, 0, kStaggerAngle}, kStaggerSeconds)
            .Relative()
            .Loops(-1, LoopType::Yoyo);
    });
}

void Level_14::Describe(Describer<Level_14>& d) {
    LevelScript::Describe(d);
    d.Field("shovelLayer", &Level_14::shovelLayer)
        .Field("allBoxesItems", &Level_14::allBoxesItems)
        .Field("_contentTrans", &Level_14::_contentTrans)
        .Field("boxCollider", &Level_14::boxCollider)
        .Field("girlHappyface", &Level_14::girlHappyface)
        .Field("thiefHitFace", &Level_14::thiefHitFace)
        .Field("girlItems", &Level_14::girlItems)
        .Field("allAnims", &Level_14::allAnims)
        .Field("stepsVoices", &Level_14::stepsVoices)
        .Field("thiefClip", &Level_14::thiefClip)
        .Field("winVOClip", &Level_14::winVOClip)
        .Field("allReactions", &Level_14::allReactions);
}

}  // namespace ts
