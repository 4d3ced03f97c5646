#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/rect_transform.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A thief and his girl clear out a rich man's room while he is away. Every treasure the
// player taps grows where it lies and flies into the next free box of the strip along the
// bottom; the strip scrolls to keep the newest boxes in view, and the thief says a word for
// each one. The gift on the table is a booby trap: it cannot be tapped before five things
// are packed, and tapped then it punches the thief and loses the level. The key opens the
// glass case and the bone calms the dog on the money bag: they only make treasures
// reachable and count nothing. The guitar plays a tune. Ten treasures packed: the girl beams.
class Level_14 : public LevelScript {
  public:
    // Kept for the scene data; nothing here is dug or shovelled.
    LayerMask shovelLayer;
    // In filling order: box k takes the (k+1)-th treasure in its first child.
    std::vector<Ref<Transform>> allBoxesItems;
    Ref<RectTransform> _contentTrans;
    // Kept for the scene data; the strip needs no collider of its own.
    Ref<BoxCollider2D> boxCollider;
    Ref<SceneObject> girlHappyface;
    Ref<SceneObject> thiefHitFace;
    // Treasures the girl asked for, counted; nothing reads the count.
    int girlItems = 0;
    // The thief's sneaking: held still when the trap hits him.
    std::vector<Ref<TweenPlayer>> allAnims;
    // Entry n is said when the treasure of hint step n lands in its box.
    std::vector<AudioClipPtr> stepsVoices;
    AudioClipPtr thiefClip;
    AudioClipPtr winVOClip;
    // One of them, at random, as a treasure starts flying.
    std::vector<AudioClipPtr> allReactions;

    static constexpr double kThiefCallSeconds = 5;
    static constexpr int kFlyingOrder = 2055;
    // Above the box pictures of the strip, below the HUD.
    static constexpr int kPackedOrder = 62;
    static constexpr float kGrownScale = 1.5f;
    static constexpr float kGrowSeconds = 0.4f;
    // An item settling into its box, shrinking as it slides.
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr double kAfterLandingSeconds = 0.2;
    // How far the strip may scroll while a treasure flies, and once it has landed.
    static constexpr float kFlyingScrollLimit = 830;
    static constexpr float kLandedScrollLimit = 1130;
    static constexpr double kHappyFaceSeconds = 0.5;
    static constexpr double kWinVoiceSeconds = 1;
    static constexpr float kStaggerAngle = -5;
    static constexpr float kStaggerSeconds = 0.25f;
    static constexpr double kLoseSceneSeconds = 2;
    // The trap stays put until more treasures than this are packed.
    static constexpr int kStepsBeforeTrap = 4;

    void OnFirstFrame() override;

    // A treasure (or the trap) was tapped: `itemInScene` flies into the next free box, sized
    // after the picture `boxItem` has there; the trap loses the level instead.
    void ThiefInAction(Ref<SceneObject> itemInScene, Ref<SpriteRenderer> boxItem, bool isForDeath,
                       int myHintNumberValue);
    bool TrapLocked() const { return totalSteps <= kStepsBeforeTrap; }

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_14>& d);

  private:
    Sequence Opening();
    Sequence Pack(BusyGuard busy, Ref<SceneObject> item, Ref<SpriteRenderer> boxItem, int hint);
    void ScrollStrip(float limit);
    // The thief staggers from the punch, on and on until the scene goes.
    void Stagger();
};

}  // namespace ts
