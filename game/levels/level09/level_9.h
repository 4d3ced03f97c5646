#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// The three story beats of the second phase, each opened by a special item.
enum class Level_9_Beat { Milk, Medicine, Phone };

// A poor home turned rich, then a family looked after. First ten ordinary drops, any
// valuable on any poor spot, each turning that spot rich (the junk cart rolls the trash
// away and leaves money). The tenth opens the three special spots: the baby's milk comes
// first, and only once it has been drunk are the medicine and the phone taken. Each
// special drop plays a short beat and counts a step; the win is tested at the end of each
// beat, so scene data sets maxTotalSteps to ten plus the beats. A thought bubble helps a
// player who has not produced the first rich part within 5 s. Nothing the player does
// fails the level; giving up on the countdown shows the lose screen at once.
class Level_9 : public LevelScript {
  public:
    // Kept for the scene data's sake; the drop spots all sit on panelLayer.
    LayerMask doorLayer;
    // The special spots' colliders, off until the tenth ordinary drop.
    std::vector<Ref<Collider2D>> allSpecialPanels;
    std::vector<Ref<SceneObject>> phonePlacedStartOn;
    std::vector<Ref<SceneObject>> phonePlacedStartOff;
    std::vector<Ref<SceneObject>> phonePlacedCompOn;
    std::vector<Ref<SceneObject>> phonePlacedCompOff;
    std::vector<Ref<SceneObject>> milkPlacedStartOn;
    std::vector<Ref<SceneObject>> milkPlacedStartOff;
    std::vector<Ref<SceneObject>> milkPlacedCompOn;
    std::vector<Ref<SceneObject>> milkPlacedCompOff;
    std::vector<Ref<SceneObject>> medPlacedStartOn;
    std::vector<Ref<SceneObject>> medPlacedStartOff;
    std::vector<Ref<SceneObject>> medPlacedCompOn;
    std::vector<Ref<SceneObject>> medPlacedCompOff;
    Ref<SceneObject> thoughtBubble;
    // The rich part whose appearance the thought bubble waits for.
    Ref<SceneObject> firstMyRichPart;
    AudioClipPtr Rat;
    AudioClipPtr loveMoment;
    AudioClipPtr ringing;
    AudioClipPtr stopCrying;
    AudioClipPtr windowOpen;

    // The milk beat is over: the medicine and the phone are taken from then on.
    bool isMilkStep = false;

    static constexpr int kOrdinaryDrops = 10;
    static constexpr double kBubbleDelay = 5;
    static constexpr double kBubblePollSeconds = 0.1;
    static constexpr double kBeatSeconds = 1.5;
    static constexpr float kStopCryingVolume = 0.2f;
    static constexpr double kWinFirstWait = 0.5;
    static constexpr double kWinSecondWait = 1;
    static constexpr double kWinThirdWait = 1;

    void OnFirstFrame() override;
    Sequence onWin() override;
    void OnFail(float wait) override;

    void RatSoundClip();
    void OnMilkPlaced();
    void OnMedicinePlaced();
    void OnPhonePlaced();
    // Starts the beat of a special drop on the level, so that it outlives the item.
    void StartBeat(Level_9_Beat beat);
    // The tenth ordinary drop opens the special spots.
    void OpenSpecialPanels();
    bool SpecialPanelsOpen() const { return totalSteps >= kOrdinaryDrops; }

    static void Describe(Describer<Level_9>& d);

  private:
    // What one beat switches and plays: its start, then kBeatSeconds later its completion.
    struct BeatParts {
        const std::vector<Ref<SceneObject>>& startOn;
        const std::vector<Ref<SceneObject>>& startOff;
        const std::vector<Ref<SceneObject>>& compOn;
        const std::vector<Ref<SceneObject>>& compOff;
        AudioClipPtr startClip;
        float startVolume = 1;
        // Only the phone's completion has a sound: the window opening.
        AudioClipPtr compClip = nullptr;
    };

    BeatParts PartsOf(Level_9_Beat beat) const;
    Sequence ThoughtBubbleHelp();
    Sequence BeatScene(Level_9_Beat beat);
    bool FirstRichPartShown() const;
};

}  // namespace ts
