#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/script.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/hint_step.h"

namespace ts {

// A scene object that reacts once to a tap (Level_N_ClickOpen). On a press of its collider,
// when input is allowed, the collider is still enabled and the level allows it: the
// collider goes off, onObjs come on, the tap sound plays, the hint step is reported, the
// level's own steps run (OnTapped), "CallInvoke" is scheduled after `time` to run
// onComplete, the collider is destroyed at once and offObjs go off. Without a collider
// nothing can press it again. Levels derive from TapTarget<Level_N>, or from this base when
// the target needs no level.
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
};

template <class Level>
class TapTarget : public TapTargetBase {
  public:
    Ref<Level> level;

    template <class D>
    static void Describe(Describer<D>& d) {
        TapTargetBase::Describe(d);
        d.Field("level", &TapTarget::level);
    }

  protected:
    // The level's character is acting (the usual refusal of a tap target).
    bool LevelIsBusy() const { return level && level->isManInMovement; }
};

}  // namespace ts
