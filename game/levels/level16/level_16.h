#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A thief in a sleeping man's bedroom at night, with a strip of boxes along the bottom of
// the screen. Each loot item tapped grows where it lies, flies into the next empty box and
// shrinks to fit it; a check mark shows where it was, the thief sweats a moment and the
// step counts. Some things in the room only open or play a sound; some are traps that end
// the level at once. Ten items win. A policeman peeks in at the window now and then. The
// help would point at an item left only at an eleventh step, so with ten steps it never
// shows.
class Level_16 : public LevelScript {
  public:
    // Kept for the scene data; nothing here is dug or dropped.
    LayerMask shovelLayer;
    // In filling order; each box's first child is where its item lands.
    std::vector<Ref<Transform>> allBoxesItems;
    // The strip's scrolling content; only its anchored x moves.
    Ref<RectTransform> _contentTrans;
    Ref<SpriteRenderer> boySweat;
    // By hint step; entry kWinVoice is heard at the win.
    std::vector<AudioClipPtr> stepsVoices;
    AudioClipPtr succes_1;
    AudioClipPtr succes_2;

    static constexpr float kHelpSeconds = 10;
    // The only step count at which the help may show, and not while more than
    // kHelpClockSeconds are left on the countdown: it looks again every second till then.
    static constexpr int kHelpStep = 11;
    static constexpr int kHelpClockSeconds = 30;
    static constexpr float kHelpRecheckSeconds = 1;
    static constexpr int kFlyingOrder = 2055;
    static constexpr float kGrownScale = 1.5f;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kIntoBoxSeconds = 0.6f;
    static constexpr double kMarkSeconds = 0.2;
    static constexpr float kSweatFadeSeconds = 1;
    static constexpr float kStripLimit = 830;
    static constexpr double kWinVoiceDelay = 0.5;
    static constexpr double kWinVoiceSeconds = 2;
    static constexpr int kWinVoice = 12;

    Level_16();

    void OnFirstFrame() override;
    void OnUpdate() override;

    // A tap took `itemInScene` (hidden till now): it flies into the next empty box and
    // `myMark` shows; or, for a trap, the level is lost.
    void ThiefInAction(Ref<SceneObject> itemInScene, Ref<SceneObject> myMark,
                       Ref<SpriteRenderer> boxItem, bool isForDeath, int myHintNumberValue);
    Sequence onWin() override;

    static void Describe(Describer<Level_16>& d);

  protected:
    // A step that does not win gives the help its 10 s again.
    void OnGoalNotReached() override;
    bool IdleHelpQualifies(std::size_t index) const override;

  private:
    Sequence Take(BusyGuard busy, Ref<SceneObject> g, Ref<SceneObject> m, Ref<SpriteRenderer> s,
                  int n);
    void ScrollStrip();
    // At the help's step with more than kHelpClockSeconds left.
    bool HelpWaitsForTheClock() const;
    // The landing point of the next empty box, or null when the strip has none.
    Transform* NextLandingPoint() const;
};

}  // namespace ts
