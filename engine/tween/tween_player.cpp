/*
 * Turns the fields of a design-time tween into a running one. While a scene loads, the field
 * readers reach BuildAtLoad, which queues one deferred step per player to resolve the target path
 * and run Bind, purely so that a bad configuration fails the load. When the player is first
 * played, Start runs Bind again, creates the tween and keeps its handle in tween_; there a bad
 * configuration is logged instead of thrown. Later calls act on that same handle for as long as it
 * is active.
 */
#include "engine/tween/tween_player.h"

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ts {

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string PropertyName(TweenPlayerProperty p) {
    for (const auto& [name, value] : EnumNames<TweenPlayerProperty>::values)
        if (value == p) return name;
    // None has no entry in the name table, so it ends up here.
    return "none";
}

// Reads one value ("to" or "from") the way the property means it.
class ValueReader {
  public:
    // `relative` only decides what a missing scale or alpha component becomes: 0 adds nothing to a
    // change, 1 is the full value.
    ValueReader(TweenPlayerProperty property, bool relative)
        : property_(property), relative_(relative) {}

    TweenValue Number(const TweenPlayerValue& v, const char* key) const {
        if (v.count != 1 || v.colour) Fail(key, "a number");
        return TweenValue::Of(v.v[0]);
    }
    TweenValue Point(const TweenPlayerValue& v, const char* key) const {
        if ((v.count != 2 && v.count != 3) || v.colour) Fail(key, "[x, y] or [x, y, z]");
        // A missing z becomes 0 in both modes: [3, 4] gives (3, 4, 0).
        return TweenValue::Of(Vec3{v.v[0], v.v[1], v.count == 3 ? v.v[2] : 0.0f});
    }
    TweenValue Pair(const TweenPlayerValue& v, const char* key) const {
        if (v.count != 2 || v.colour) Fail(key, "[x, y]");
        return TweenValue::Of(Vec2{v.v[0], v.v[1]});
    }
    // A number turns about z; [x, y, z] are Euler angles.
    TweenValue Angles(const TweenPlayerValue& v, const char* key) const {
        if (v.count == 1 && !v.colour) return TweenValue::Of(Vec3{0, 0, v.v[0]});
        if (v.count != 3 || v.colour) Fail(key, "degrees or [x, y, z] degrees");
        return TweenValue::Of(Vec3{v.v[0], v.v[1], v.v[2]});
    }
    // A number scales evenly; [x, y] keeps z at 1 (unchanged when relative).
    TweenValue Scale(const TweenPlayerValue& v, const char* key) const {
        // A count of 0 does not get this far: Bind insists on `to` and reads `from` only when it
        // is given.
        if (v.colour || v.count == 4) Fail(key, "a number, [x, y] or [x, y, z]");
        if (v.count == 1) return TweenValue::Of(Vec3{v.v[0], v.v[0], v.v[0]});
        float z = v.count == 3 ? v.v[2] : (relative_ ? 0.0f : 1.0f);
        return TweenValue::Of(Vec3{v.v[0], v.v[1], z});
    }
    TweenValue Colour(const TweenPlayerValue& v, const char* key) const {
        if (v.count < 3) Fail(key, "a colour (\"#RRGGBB\" or [r, g, b, a])");
        // A colour string arrives with four components, so this default only serves three-number
        // lists: [1, 0, 0] gets alpha 1, or 0 when relative.
        float a = v.count == 4 ? v.v[3] : (relative_ ? 0.0f : 1.0f);
        return TweenValue::Of(Color{v.v[0], v.v[1], v.v[2], a});
    }

  private:
    // Builds messages such as "to": position needs [x, y] or [x, y, z]. The readers rely on it not
    // returning, as they use the components right after their check.
    [[noreturn]] void Fail(const char* key, const char* wanted) const {
        throw LoadError(Quoted(key) + ": " + PropertyName(property_) + " needs " + wanted);
    }
    TweenPlayerProperty property_;
    bool relative_;
};

}  // namespace

void TweenPlayerEvent::Describe(Describer<TweenPlayerEvent>& d) {
    d.Field("at", &TweenPlayerEvent::at).Field("call", &TweenPlayerEvent::call);
}

SceneObject* TweenPlayer::targetObject() const {
    // A target that was set and then destroyed stays gone: no falling back to this object.
    return target.Identity() ? target.get() : &object();
}

// Changes nothing on the player or its target, which lets it serve both as the load-time check and
// as the first step of Start. The checks that need no target come first.
TweenPlayer::Binding TweenPlayer::Bind() const {
    if (property == TweenPlayerProperty::None) throw LoadError("needs \"property\"");
    if (!to.given()) throw LoadError("needs \"to\"");
    if (speed < 0) throw LoadError("\"speed\" must be above 0");
    // A speed of 0 and a negative duration both mean not given, and exactly one of the two must be
    // given. A duration of 0 counts as given, so it passes alone but clashes with a speed of 2.
    if (speed > 0 && duration >= 0) throw LoadError("has both \"duration\" and \"speed\"");
    if (speed == 0 && duration < 0) throw LoadError("needs \"duration\" or \"speed\"");
    if (delay < 0) throw LoadError("\"delay\" must not be negative");
    // Stricter than Tween::Loops, which would quietly turn 0 into 1 and -3 into -1.
    if (loops == 0 || loops < -1) throw LoadError("\"loops\" must be -1 (forever) or at least 1");
    for (const TweenPlayerEvent& e : events)
        if (e.at < 0) throw LoadError("\"events\": \"at\" must not be negative");
    SceneObject* o = targetObject();
    if (!o) throw LoadError("the target is gone");

    ValueReader reader(property, relative);
    Binding b;
    // One reader is used for both values, so `to` and `from` come out as the same kind. Without a
    // `from`, b.from keeps its default, and Start tests given() again before using it.
    auto read = [&](TweenValue (ValueReader::*as)(const TweenPlayerValue&, const char*) const) {
        b.to = (reader.*as)(to, "to");
        if (from.given()) b.from = (reader.*as)(from, "from");
    };
    // Serves the properties that sit on the transform, which needs no component lookup and so no
    // missing-component error.
    auto transform = [&](TweenProperty p, auto as) {
        b.property = p;
        b.component = &o->transform();
        read(as);
    };
    switch (property) {
        case TweenPlayerProperty::None:
            break;
        case TweenPlayerProperty::Position:
            transform(TweenProperty::Position, &ValueReader::Point);
            break;
        case TweenPlayerProperty::PositionX:
            transform(TweenProperty::PositionX, &ValueReader::Number);
            break;
        case TweenPlayerProperty::PositionY:
            transform(TweenProperty::PositionY, &ValueReader::Number);
            break;
        case TweenPlayerProperty::PositionZ:
            transform(TweenProperty::PositionZ, &ValueReader::Number);
            break;
        case TweenPlayerProperty::LocalPosition:
            transform(TweenProperty::LocalPosition, &ValueReader::Point);
            break;
        case TweenPlayerProperty::LocalPositionX:
            transform(TweenProperty::LocalPositionX, &ValueReader::Number);
            break;
        case TweenPlayerProperty::LocalPositionY:
            transform(TweenProperty::LocalPositionY, &ValueReader::Number);
            break;
        case TweenPlayerProperty::LocalPositionZ:
            transform(TweenProperty::LocalPositionZ, &ValueReader::Number);
            break;
        case TweenPlayerProperty::Rotation:
            // Angles yields a Vec3 of degrees, so this binds the Euler property and not a
            // quaternion one.
            transform(TweenProperty::EulerRotation, &ValueReader::Angles);
            break;
        case TweenPlayerProperty::LocalRotation:
            transform(TweenProperty::LocalEulerRotation, &ValueReader::Angles);
            break;
        case TweenPlayerProperty::Scale:
            transform(TweenProperty::LocalScale, &ValueReader::Scale);
            break;
        case TweenPlayerProperty::Jump:
        case TweenPlayerProperty::LocalJump:
            // Checked only for jumps; with another property the value of `jumps` does not matter.
            if (jumps < 1) throw LoadError("\"jumps\" must be at least 1");
            transform(property == TweenPlayerProperty::Jump ? TweenProperty::Jump
                                                            : TweenProperty::LocalJump,
                      &ValueReader::Point);
            break;
        case TweenPlayerProperty::Color:
        case TweenPlayerProperty::Alpha: {
            bool alpha = property == TweenPlayerProperty::Alpha;
            // The value is read before a component is looked for, so a malformed value is reported
            // ahead of a missing component.
            read(alpha ? &ValueReader::Number : &ValueReader::Colour);
            if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
                b.property = alpha ? TweenProperty::SpriteAlpha : TweenProperty::SpriteColor;
                b.component = sprite;
            } else if (auto* image = o->GetComponent<Image>()) {
                b.property = alpha ? TweenProperty::ImageAlpha : TweenProperty::ImageColor;
                b.component = image;
            } else if (auto* text = o->GetComponent<Text>()) {
                b.property = alpha ? TweenProperty::TextAlpha : TweenProperty::TextColor;
                b.component = text;
            } else {
                throw LoadError("target " + Quoted(o->Path()) +
                                " has no SpriteRenderer, Image or Text");
            }
            break;
        }
        case TweenPlayerProperty::Fill: {
            read(&ValueReader::Number);
            auto* image = o->GetComponent<Image>();
            if (!image) throw LoadError("target " + Quoted(o->Path()) + " has no Image");
            b.property = TweenProperty::ImageFill;
            b.component = image;
            break;
        }
        case TweenPlayerProperty::AnchorPos: {
            read(&ValueReader::Pair);
            // The rectangle is the object's transform itself, hence a cast rather than a component
            // lookup; a plain transform gives null.
            auto* rect = dynamic_cast<RectTransform*>(&o->transform());
            if (!rect) throw LoadError("target " + Quoted(o->Path()) + " has no RectTransform");
            b.property = TweenProperty::AnchoredPosition;
            b.component = rect;
            break;
        }
        case TweenPlayerProperty::CameraSize: {
            read(&ValueReader::Number);
            auto* camera = o->GetComponent<Camera>();
            if (!camera) throw LoadError("target " + Quoted(o->Path()) + " has no Camera");
            b.property = TweenProperty::CameraSize;
            b.component = camera;
            break;
        }
    }
    return b;
}

std::string TweenPlayer::Label() const {
    return object().Path() + ": TweenPlayer " + Quoted(id);
}

// Binds from the fields as they are now, so changes made since the load count. It is called only
// while tween_ is inactive, so replacing the handle loses no live tween. If Bind throws, tween_
// stays as it was.
void TweenPlayer::Start() {
    Binding b;
    try {
        b = Bind();
    } catch (const LoadError& e) {
        Log::Error(Label() + ": " + e.what());
        return;
    }
    TweenSetup setup;
    setup.property = b.property;
    setup.target = b.component;
    setup.to = b.to;
    // One field carries either meaning, and SpeedBased below says which. At speed 5, a distance of
    // 10 makes a leg of 2 seconds.
    setup.duration = speed > 0 ? speed : duration;
    setup.jumpHeight = jumpHeight;
    setup.jumps = jumps;
    tween_ = Engine::Current().System<TweenSystem>().Create(std::move(setup));
    // The callbacks are stored in the tween's slot, not in this player, so they hold a Ref and
    // test it before use.
    Ref<TweenPlayer> self(this);
    // With auto-kill off the finished tween keeps its slot, which Restart, Rewind and isComplete
    // need.
    tween_.Ease(ease)
        .Delay(delay)
        .Loops(loops, loopType)
        .Relative(relative)
        .SpeedBased(speed > 0)
        .AutoKill(false)
        .OnComplete([self] {
            if (self) self->onComplete.Invoke();
        });
    // The time is copied now, but the event is looked up by index when it fires, so `events` must
    // keep its entries while the tween lives.
    for (size_t i = 0; i < events.size(); ++i)
        tween_.At(events[i].at, [self, i] {
            if (self) self->events[i].call.Invoke();
        });
    // Applied last, because Delay, Relative and SpeedBased are ignored once a start value is
    // captured. The target takes this value at once, even when there is a delay.
    if (from.given()) tween_.From(b.from);
}

// A paused, rewound or finished tween is still active here. Start is for the first play, or for
// when the tween has been killed or its target destroyed.
void TweenPlayer::Play() {
    if (tween_.IsActive())
        tween_.Play();
    else
        Start();
}

// An active tween is replayed with the settings it was created with; fields changed since then do
// not reach it.
void TweenPlayer::Restart() {
    if (tween_.IsActive())
        tween_.Restart();
    else
        Start();
}

// Before the first play tween_ is an empty handle, so this does nothing, and Rewind likewise.
void TweenPlayer::Pause() {
    tween_.Pause();
}

void TweenPlayer::Rewind() {
    tween_.Rewind();
}

void TweenPlayer::Complete() {
    // Starting first lets a player that was never played still reach its end value and fire
    // onComplete. If Start fails, the handle stays inactive and Complete does nothing.
    if (!tween_.IsActive()) Start();
    tween_.Complete();
}

// Ids are not checked for duplicates; the first match in component order wins.
TweenPlayer* TweenPlayer::Find(const SceneObject& o, std::string_view clipId) {
    for (TweenPlayer* p : o.GetComponents<TweenPlayer>())
        if (p->id == clipId) return p;
    return nullptr;
}

// The lookup covers this object only, not its children or the target. An unknown id is logged and
// changes no player.
void TweenPlayer::PlayById(const std::string& clipId) {
    if (TweenPlayer* p = Find(object(), clipId))
        p->Play();
    else
        Log::Warning(object().Path() + ": no TweenPlayer " + Quoted(clipId));
}

void TweenPlayer::RestartById(const std::string& clipId) {
    if (TweenPlayer* p = Find(object(), clipId))
        p->Restart();
    else
        Log::Warning(object().Path() + ": no TweenPlayer " + Quoted(clipId));
}

void TweenPlayer::OnActivated() {
    // Play would do nothing for a tween that has finished and been kept, so a second activation
    // needs Restart.
    if (autoplay) Restart();
}

void TweenPlayer::OnDestroyed() {
    // The target may be another object that lives on, and the tween would otherwise keep driving
    // it.
    tween_.Kill();
}

// Compares addresses, not values. It must list each member whose codec calls BuildAtLoad; for one
// left out, no player would be found and nothing queued.
bool TweenPlayer::Owns(const void* member) const {
    return member == &to || member == &from || member == &property || member == &targetPath_;
}

// A codec knows only the address of the field it has just filled, so the players on the object
// being read are asked in turn which of them holds it.
void TweenPlayer::BuildAtLoad(const void* member, LoadContext& ctx) {
    for (TweenPlayer* p : ctx.Current().GetComponents<TweenPlayer>()) {
        if (!p->Owns(member)) continue;
        // "property", "to", "from" and "target" each lead here; the first one read queues the
        // build and the rest stop at this flag.
        if (p->buildQueued_) return;
        p->buildQueued_ = true;
        Ref<TweenPlayer> self(p);
        // Waits because the target object and the player's remaining fields may not have been read
        // yet. `ctx` is captured by reference, so it must still exist when the deferred step runs.
        ctx.Defer([self, &ctx] {
            if (!self) return;
            const std::string& path = self->targetPath_.path;
            // Without a path `target` stays unset, and targetObject then gives the player's own
            // object.
            if (!path.empty()) {
                SceneObject* found = ctx.Resolve(path, self->object());
                if (!found) throw LoadError("target: no object at " + Quoted(path));
                self->target = found;
            }
            // The binding is thrown away; only a LoadError matters here. Start makes its own, as
            // fields or target may have changed by then.
            self->Bind();
        });
        return;
    }
}

// The strings are the scene-data keys and need not match the members: "height" fills jumpHeight,
// and "target" fills targetPath_, from which BuildAtLoad sets the `target` reference.
void TweenPlayer::Describe(Describer<TweenPlayer>& d) {
    d.Field("id", &TweenPlayer::id)
        .Field("property", &TweenPlayer::property)
        .Field("to", &TweenPlayer::to)
        .Field("from", &TweenPlayer::from)
        .Field("duration", &TweenPlayer::duration)
        .Field("speed", &TweenPlayer::speed)
        .Field("ease", &TweenPlayer::ease)
        .Field("delay", &TweenPlayer::delay)
        .Field("loops", &TweenPlayer::loops)
        .Field("loopType", &TweenPlayer::loopType)
        .Field("relative", &TweenPlayer::relative)
        .Field("autoplay", &TweenPlayer::autoplay)
        .Field("height", &TweenPlayer::jumpHeight)
        .Field("jumps", &TweenPlayer::jumps)
        .Field("target", &TweenPlayer::targetPath_)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Field("events", &TweenPlayer::events)
        .Method("Play", &TweenPlayer::Play)
        .Method("Restart", &TweenPlayer::Restart)
        .Method("Pause", &TweenPlayer::Pause)
        .Method("Rewind", &TweenPlayer::Rewind)
        .Method("Complete", &TweenPlayer::Complete)
        .Method("PlayById", &TweenPlayer::PlayById)
        .Method("RestartById", &TweenPlayer::RestartById);
}

}  // namespace ts
