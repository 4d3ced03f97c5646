#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"

namespace ts {

template <class T>
class Describer;

// Trigger names and the clip (TweenPlayer id on the same object) each one plays; scene
// data writes them as {"Name": "clipId", ...}.
struct AnimatorTriggers {
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string* Find(const std::string& trigger) const;
};

// A clip id that must name a TweenPlayer on the same object.
struct AnimatorClipId {
    std::string id;
};

template <>
struct FieldCodec<AnimatorTriggers> {
    static std::string Name() { return "{\"Trigger\": \"clipId\", ...}"; }
    static void Read(const Json& v, AnimatorTriggers& out, LoadContext& ctx);
};

template <>
struct FieldCodec<AnimatorClipId> {
    static std::string Name() { return "clip id"; }
    static void Read(const Json& v, AnimatorClipId& out, LoadContext& ctx);
};

// Plays one clip at a time, the design-time tweens of its own object being the clips: a
// trigger pauses the clip that was playing and restarts the one it names. The default
// clip restarts each time the object becomes active in the hierarchy.
class Animator : public Component {
  public:
    AnimatorTriggers triggers;
    AnimatorClipId defaultClip;

    void SetTrigger(const std::string& trigger);
    void PlayClip(const std::string& clipId);
    const std::string& currentClip() const { return current_; }

    void OnActivated() override;

    static void Describe(Describer<Animator>& d);

  private:
    std::string current_;
};

}  // namespace ts
