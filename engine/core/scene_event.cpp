/*
 * Loads calls bound in scene data and makes them later. Reading has two stages: the type, method
 * and constant argument of an entry are settled at once, while its target path is resolved in a
 * deferred step that also checks for the component. That step writes back through a reference to
 * the event and a slot number, so the event must stay in place until then. Invoke looks the
 * component up afresh on each call and runs listeners added by code last.
 */
#include "engine/core/scene_event.h"

#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace ts {

void SceneEvent::Invoke() const {
    // Copies: a call may rebind or destroy what owns this event.
    std::vector<SceneEventCall> calls = calls_;
    std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& call : calls) {
        // Looked up inside the loop because an earlier call may have destroyed this target; such a
        // call is skipped silently.
        SceneObject* target = call.target.get();
        if (!target) continue;
        if (!call.type) {
            // A call without a type must carry a bool, or std::get throws. The codec ensures this
            // for loaded data; code using AddCall has to do it itself.
            target->SetActive(std::get<bool>(call.arg));
            continue;
        }
        Component* found = nullptr;
        // The search is over before the method runs, so a method that adds components to the
        // target cannot disturb this loop.
        for (const auto& c : target->components())
            if (c->IsAlive() && call.type->is(*c)) {
                found = c.get();
                break;
            }
        if (!found) {
            Log::Warning("scene event: " + call.description + ": the component is gone");
            continue;
        }
        call.method->call(call.type->cast(*found), call.arg);
    }
    for (const auto& l : listeners) l();
}

void ReadMethodArg(ArgKind kind, const Json* v, LoadContext& ctx, MethodArg& out) {
    if (kind == ArgKind::None) {
        // v is null only when no argument was supplied. An explicit JSON null still arrives as a
        // value and is refused here.
        if (v) throw LoadError("takes no argument");
        out = std::monostate{};
        return;
    }
    if (!v) throw LoadError(std::string("needs an argument (") + ToString(kind) + ")");
    switch (kind) {
        case ArgKind::Bool: {
            bool b = false;
            FieldCodec<bool>::Read(*v, b, ctx);
            out = b;
            break;
        }
        case ArgKind::Int: {
            int i = 0;
            FieldCodec<int>::Read(*v, i, ctx);
            out = i;
            break;
        }
        case ArgKind::Float: {
            float f = 0;
            FieldCodec<float>::Read(*v, f, ctx);
            out = f;
            break;
        }
        case ArgKind::String: {
            std::string s;
            FieldCodec<std::string>::Read(*v, s, ctx);
            out = s;
            break;
        }
        case ArgKind::Object: {
            // The variant has to hold a Ref before std::get can give a reference into it. The
            // codec may fill that Ref later, so nothing may assign another kind to `out` in
            // between.
            out = Ref<SceneObject>();
            FieldCodec<Ref<SceneObject>>::Read(*v, std::get<Ref<SceneObject>>(out), ctx);
            break;
        }
        case ArgKind::None:
            break;
    }
}

void FieldCodec<SceneEvent>::Read(const Json& v, SceneEvent& out, LoadContext& ctx) {
    if (!v.is_array()) detail::WrongType(Name(), v);
    // Replaces the whole event: earlier calls go, and so do listeners added by code.
    out = SceneEvent();
    // Calls are completed in place once references resolve: their slots must not move.
    out.calls_.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Json& entry = v[i];
        std::string where = detail::IndexPrefix(i);
        try {
            if (!entry.is_object()) detail::WrongType("{ \"target\", \"call\", \"arg\" }", entry);
            // Unknown keys are errors, so a misspelt "arg" is reported instead of being dropped.
            for (auto it = entry.begin(); it != entry.end(); ++it)
                if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
                    throw LoadError("unknown key \"" + it.key() + "\"");
            if (!entry.contains("target") || !entry.contains("call"))
                throw LoadError("needs \"target\" and \"call\"");
            std::string call;
            FieldCodec<std::string>::Read(entry["call"], call, ctx);
            const Json* arg = entry.contains("arg") ? &entry["arg"] : nullptr;
            // One slot per entry at most, so the reserved capacity is never exceeded and the
            // reference `c` stays valid.
            out.calls_.emplace_back();
            size_t slot = out.calls_.size() - 1;
            SceneEventCall& c = out.calls_[slot];
            if (call == "SetActive") {
                // type and method stay null here, which is how Invoke recognizes SetActive.
                ReadMethodArg(ArgKind::Bool, arg, ctx, c.arg);
            } else {
                // Splits at the first dot: "Level_1.OnFail" gives the type "Level_1" and the
                // method "OnFail".
                size_t dot = call.find('.');
                if (dot == std::string::npos)
                    throw LoadError("call \"" + call + "\" is not Type.Method or SetActive");
                std::string typeName = call.substr(0, dot);
                c.type = TypeRegistry::Instance().Find(typeName);
                if (!c.type || !c.type->IsComponent())
                    throw LoadError("unknown component type \"" + typeName + "\"");
                c.method = c.type->FindMethod(call.substr(dot + 1));
                if (!c.method)
                    throw LoadError(typeName + " has no method \"" + call.substr(dot + 1) + "\"");
                ReadMethodArg(c.method->arg, arg, ctx, c.arg);
            }
            c.description = call;
            std::string path;
            FieldCodec<std::string>::Read(entry["target"], path, ctx);
            // Remembered now, so the path is later resolved starting from the object that holds
            // this event.
            SceneObject* from = &ctx.Current();
            // Runs after the try block has been left, so its errors must add the index prefix
            // `where` themselves. The lambda keeps a slot number and its own copies of the
            // strings, since the locals of this loop are gone by then.
            ctx.Defer([&out, slot, path, from, &ctx, where] {
                SceneObject* target = ctx.Resolve(path, *from);
                if (!target) throw LoadError(where + "no object at \"" + path + "\"");
                SceneEventCall& c = out.calls_[slot];
                if (c.type) {
                    bool has = false;
                    for (const auto& comp : target->components()) has = has || c.type->is(*comp);
                    if (!has) throw LoadError(where + "\"" + path + "\" has no " + c.type->name);
                }
                c.target = target;
                c.description = path + ": " + c.description;
            });
        } catch (const LoadError& e) {
            throw LoadError(where + e.what());
        }
    }
}

}  // namespace ts
