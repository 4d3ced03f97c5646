/*
 * Switches between the TweenPlayers of one object by their ids. SetTrigger maps a trigger name to
 * a clip id and leaves the rest to PlayClip, which activation also uses for the default clip.
 * While loading, clip ids are read at once but looked up later, when all players exist.
 */
#include "engine/tween/animator.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/tween/tween_player.h"

namespace ts {

namespace {

// Checked once the whole file exists, when every TweenPlayer of the object has its id.
void CheckClipLater(const std::string& clipId, LoadContext& ctx) {
    SceneObject* owner = &ctx.Current();
    // Captures the owner and a copy of the id now, because the context may stand at another object
    // when the check runs.
    ctx.Defer([owner, clipId] {
        if (!TweenPlayer::Find(*owner, clipId))
            throw LoadError("no TweenPlayer with id \"" + clipId + "\" on this object");
    });
}

}  // namespace

const std::string* AnimatorTriggers::Find(const std::string& trigger) const {
    // The pointer returned leads into `entries` and holds only until they change.
    for (const auto& [name, clip] : entries)
        if (name == trigger) return &clip;
    return nullptr;
}

void FieldCodec<AnimatorTriggers>::Read(const Json& v, AnimatorTriggers& out, LoadContext& ctx) {
    if (!v.is_object()) detail::WrongType(Name(), v);
    out.entries.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        std::string clip;
        try {
            FieldCodec<std::string>::Read(it.value(), clip, ctx);
        } catch (const LoadError& e) {
            throw LoadError(it.key() + ": " + e.what());
        }
        // Has to precede the move below, which empties `clip`.
        CheckClipLater(clip, ctx);
        out.entries.emplace_back(it.key(), std::move(clip));
    }
}

void FieldCodec<AnimatorClipId>::Read(const Json& v, AnimatorClipId& out, LoadContext& ctx) {
    FieldCodec<std::string>::Read(v, out.id, ctx);
    CheckClipLater(out.id, ctx);
}

void Animator::SetTrigger(const std::string& trigger) {
    const std::string* clip = triggers.Find(trigger);
    if (!clip) {
        Log::Warning(object().Path() + ": Animator has no trigger \"" + trigger + "\"");
        return;
    }
    PlayClip(*clip);
}

void Animator::PlayClip(const std::string& clipId) {
    // Looked up before anything is paused, so an unknown id leaves the current clip playing.
    TweenPlayer* next = TweenPlayer::Find(object(), clipId);
    if (!next) {
        Log::Warning(object().Path() + ": Animator has no clip \"" + clipId + "\"");
        return;
    }
    // Going from "idle" to "run" pauses "idle"; asking for "run" again skips the pause and just
    // restarts it.
    if (current_ != clipId)
        if (TweenPlayer* playing = TweenPlayer::Find(object(), current_)) playing->Pause();
    // Names the clip last started, and is not cleared when that clip ends.
    current_ = clipId;
    next->Restart();
}

void Animator::OnActivated() {
    if (!defaultClip.id.empty()) PlayClip(defaultClip.id);
}

void Animator::Describe(Describer<Animator>& d) {
    d.Field("triggers", &Animator::triggers)
        .Field("default", &Animator::defaultClip)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("PlayClip", &Animator::PlayClip);
}

}  // namespace ts
