#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/script.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/hint_step.h"
#include "game/core/level_companion.h"

namespace ts {

// A scene object that reacts once to a tap (Level_N_ClickOpen), and the tap-once guard of
// every such object. On a press of its collider, when input is allowed, the collider is
// still enabled and the level allows it (LevelAllows): the collider goes off, onObjs come
// on, the tap sound plays (TapClip), the hint step is reported, the level's own steps run
// (OnTapped), "CallInvoke" is scheduled after `time` to run onComplete, the collider is
// destroyed at once and offObjs go off. Without a collider nothing can press it again.
// A target that shows onObjs and hides offObjs only once something has opened (a door that
// swings first) says so with SwitchesOnTap and calls SwitchObjects then. One whose onComplete
// runs at once, in its own steps of the tap, says so with CompletesAfterTime, so that no
// later CallInvoke runs it again. Levels derive from
// TapTarget<Level_N>, or from this base when the target needs no level.
class TapTargetBase : public Script {
  public:
    // Its own collider when scene data leaves it empty.
    Ref<Collider2D> myCollider;
    std::vector<Ref<SceneObject>> onObjs;
    std::vector<Ref<SceneObject>> offObjs;
    AudioClipPtr mySoundClip;
    float time = 0.5f;
    SceneEvent onComplete;
    int myHintNumberValue = kNoHintStep;

    void OnCreated() override;
    void OnPointerPressed(const PointerEvent& event) override;
    // Runs onComplete when it is set; scheduled by the tap.
    void CallInvoke();

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("myCollider", &TapTargetBase::myCollider)
            .Field("onObjs", &TapTargetBase::onObjs)
            .Field("offObjs", &TapTargetBase::offObjs)
            .Field("mySoundClip", &TapTargetBase::mySoundClip)
            .Field("time", &TapTargetBase::time)
            .Field("onComplete", &TapTargetBase::onComplete)
            .Field("myHintNumberValue", &TapTargetBase::myHintNumberValue)
            .Method("CallInvoke", &TapTargetBase::CallInvoke);
    }

  protected:
    // The level's own refusals (busy, not yet reachable); the plain form refuses nothing.
    virtual bool LevelAllows() const { return true; }
    virtual AudioClipPtr TapClip() const { return mySoundClip; }
    // The level's steps of the tap, between the sound and the scheduling of CallInvoke.
    virtual void OnTapped() {}
    virtual bool SwitchesOnTap() const { return true; }
    virtual bool CompletesAfterTime() const { return true; }
    // onObjs on, offObjs off.
    void SwitchObjects();
};

// A tap target of a level; its `level` is found above (see DescribeLevel).
template <class Level>
class TapTarget : public TapTargetBase {
  public:
    Ref<Level> level;

    template <class D>
    static void Describe(Describer<D>& d) {
        TapTargetBase::Describe(d);
        DescribeLevel(d, &TapTarget::level);
    }
};

}  // namespace ts
