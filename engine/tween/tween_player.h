#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_player_fields.h"
#include "engine/tween/tween_property.h"

namespace ts {

template <class T>
class Describer;

// A design-time tween: one tween configured in scene data (an entry of an object's
// "tweens" list), checked and bound to its target when the scene is built, and played by
// code, scene events or an Animator. The tween it plays is kept when it finishes, so it
// can be restarted; it runs whether or not the objects involved are active.
//
// Scene data: {"id", "property" (see TweenPlayerProperty), "to", "from", "duration" or
// "speed", "ease" ("linear", "outQuad", "inOutSine", ...), "delay", "loops", "loopType"
// ("restart" | "yoyo"), "relative", "autoplay", "height" and "jumps" (for jumps),
// "target" (an object path; default: this object), "onComplete", "events": [{"at", "call"}]}.
//
// A script field that refers to a player (`Ref<TweenPlayer> truckAnim`,
// `std::vector<Ref<TweenPlayer>> wheelsAnims`) names an object, and that object must carry
// that one player: an object with several fails the load. Players that code reaches one by
// one each sit on an object of their own, their "target" naming what they move. Scene
// events reach the first player of an object; PlayById and RestartById pick another.
class TweenPlayer : public Component {
  public:
    std::string id;
    TweenPlayerProperty property = TweenPlayerProperty::None;
    TweenPlayerValue to;
    TweenPlayerValue from;  // not given: the value the target has when the tween starts
    float duration = -1;    // per leg; -1: not given
    float speed = 0;        // above 0: speed-based, in the property's own units per second
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // legs, -1 = forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    // Restarts each time its object becomes active in the hierarchy.
    bool autoplay = false;
    float jumpHeight = 1;
    int jumps = 1;
    Ref<SceneObject> target;  // never set: the player's own object
    SceneEvent onComplete;
    std::vector<TweenPlayerEvent> events;

    // Plays from where it is: starts it, or resumes it when paused or rewound; nothing
    // while it runs or once it has finished.
    void Play();
    // Back to the start value and playing from the beginning, whatever its state.
    void Restart();
    // Holds it where it is until played.
    void Pause();
    // Back to the start value, held there until played.
    void Rewind();
    // Jumps to the end and fires onComplete; nothing once finished.
    void Complete();
    // The same, for the player of that id on this player's object (for scene events, which
    // reach the first TweenPlayer of an object).
    void PlayById(const std::string& clipId);
    void RestartById(const std::string& clipId);

    bool isPlaying() const { return tween_.IsPlaying(); }
    bool isComplete() const { return tween_.IsComplete(); }
    // The object it tweens; null once a target it was given has been destroyed.
    SceneObject* targetObject() const;
    const Tween& tween() const { return tween_; }

    // The player with this id on `object`, or null.
    static TweenPlayer* Find(const SceneObject& object, std::string_view clipId);

    void OnActivated() override;
    void OnDestroyed() override;

    static void Describe(Describer<TweenPlayer>& d);

  private:
    friend struct FieldCodec<TweenPlayerValue>;
    friend struct FieldCodec<TweenPlayerProperty>;
    friend struct FieldCodec<TweenPlayerTargetPath>;

    // What the configuration comes to for the current target.
    struct Binding {
        TweenProperty property = TweenProperty::Custom;
        Object* component = nullptr;
        TweenValue to;
        TweenValue from;
    };
    // Throws LoadError when the configuration does not fit the target.
    Binding Bind() const;
    void Start();
    std::string Label() const;  // for log lines
    // Field readers call this: the player that owns `member`, on the object being read,
    // is checked and bound once the whole file exists.
    static void BuildAtLoad(const void* member, LoadContext& ctx);
    bool Owns(const void* member) const;

    TweenPlayerTargetPath targetPath_;
    bool buildQueued_ = false;
    Tween tween_;
};

}  // namespace ts
