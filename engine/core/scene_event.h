#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace ts {

// One call bound in scene data: a listed method of a component on `target`, or
// "SetActive" on the object itself, with no argument or one constant. "Type.Method" reaches
// the first component of `target` that is a Type or derives from it, so data shared by
// several types can call what their common base lists ("LevelScript.OnFail" reaches the
// level script whatever its level).
struct SceneEventCall {
    Ref<SceneObject> target;
    const TypeInfo* type = nullptr;  // null for SetActive
    const MethodInfo* method = nullptr;
    MethodArg arg;
    std::string description;  // "Target: Type.Method", for logs
};

// A list of calls made when something happens (a button click, a timer giving up, a
// tween reaching a point). Code may add listeners too.
class SceneEvent {
  public:
    void Invoke() const;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return calls_.empty() && listeners_.empty(); }
    const std::vector<SceneEventCall>& calls() const { return calls_; }
    void AddCall(SceneEventCall call) { calls_.push_back(std::move(call)); }

  private:
    friend struct FieldCodec<SceneEvent>;
    std::vector<SceneEventCall> calls_;
    std::vector<std::function<void()>> listeners_;
};

// Scene data: [{ "target": "/Level_1", "call": "Level_1.OnFail" },
//              { "target": "Door", "call": "SetActive", "arg": false }]
template <>
struct FieldCodec<SceneEvent> {
    static std::string Name() { return "list of calls"; }
    static void Read(const Json& v, SceneEvent& out, LoadContext& ctx);
};

// Reads one constant argument of the given kind into `out`, which must stay where it is
// until references resolve (an object argument is filled in then).
void ReadMethodArg(ArgKind kind, const Json* v, LoadContext& ctx, MethodArg& out);

}  // namespace ts
