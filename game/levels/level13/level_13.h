#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics2d/layers.h"
#include "game/core/busy_guard.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// A beach party: ten girls dance, and a boy is to tie them up one by one. Each tying thing
// dragged into the party sends him dashing over in a puff of smoke; he ties the next dancer
// and comes back, and the dancers close up, a little lower each time. Taking the hammock
// drops the man asleep in it onto the sand; the belt comes off the boy's own trousers. The
// shovel digs up the sand (no step: something to tie with lies under it). The crab is a
// trap: it bites the boy and the level is lost. After five girls a hand may point at the
// hammock, and at exactly seven, while the sand is still undug, at the shovel.
class Level_13 : public LevelScript {
  public:
    LayerMask shovelLayer;
    std::vector<Ref<SceneObject>> allCaughtGirls;
    std::vector<Ref<SceneObject>> allDancingGirls;
    Ref<SceneObject> hammock;
    Ref<SceneObject> belt;
    Ref<SceneObject> hammockBoy_1;
    Ref<SceneObject> hammockBoy_2;
    Ref<SceneObject> showelBefore;
    Ref<SceneObject> showelAfter;
    Ref<SceneObject> _animatedDhowel;
    Ref<SceneObject> BoyPant;
    Ref<SceneObject> BoyPajama;
    Ref<SceneObject> BoyTorso;
    Ref<SceneObject> BoyWin;
    Ref<SceneObject> BoyCrabObj;
    Ref<Transform> _boyTrans;
    Ref<Transform> _boyTiePosition;
    Ref<Transform> _boyActualPosition;
    Ref<Transform> _dancingGroup;
    Ref<SceneObject> _smoke;
    AudioClipPtr ropeTwirl;
    AudioClipPtr biteClip;
    AudioClipPtr bodyFallClip;
    AudioClipPtr clothDragClip;
    AudioClipPtr digClip;
    // The party's music, if the scene plays one; the level never touches it.
    Ref<AudioSource> djBG;

    static constexpr float kHelpSeconds = 10;
    // The help records: the first shows only once more girls than this are tied, the
    // second only at exactly kShovelHelpSteps while the sand is undug.
    static constexpr int kFirstHelpAfterSteps = 4;
    static constexpr int kShovelHelpSteps = 7;
    static constexpr float kDashSeconds = 0.1f;
    static constexpr double kHiddenSeconds = 0.9;
    static constexpr float kGroupDrop = -0.5f;
    static constexpr float kGroupDropSeconds = 0.1f;
    static constexpr double kDigSeconds = 1;
    static constexpr float kBiteAngle = 5;
    static constexpr float kFirstBiteSeconds = 0.125f;
    static constexpr float kBiteSwingSeconds = 0.25f;
    static constexpr double kBittenSeconds = 1;
    static constexpr double kWinPictureSeconds = 0.5;
    static constexpr double kWinLastSeconds = 1;

    Level_13();

    void OnFirstFrame() override;

    // An accepted item: the crab bites, the shovel digs, anything else is tied onto the next
    // dancing girl. Nothing happens once the level is won or lost.
    void ManTieGirl(const Ref<SceneObject>& tie, bool isForDeath, bool Shovel);

    Sequence onWin() override;

    static void Describe(Describer<Level_13>& d);

  protected:
    void OnGoalNotReached() override;
    bool IdleHelpQualifies(std::size_t index) const override;

  private:
    // Whether the help, walking its records in order, looks at record `index` at all.
    bool HelpLooksAt(std::size_t index) const;
    Sequence Tie(BusyGuard busy, Ref<SceneObject> tie);
    Sequence Dig(BusyGuard busy);
    Sequence Bitten();
};

}  // namespace ts
