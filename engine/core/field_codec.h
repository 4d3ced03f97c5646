#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"

namespace ts {

template <class T>
class Describer;

// How a field of type T is read from scene data. Specialise it next to a type to make
// that type usable as a field: `static void Read(const Json&, T&, LoadContext&)` and
// `static std::string Name()`. Errors are thrown as LoadError with just "what is wrong".
template <class T>
struct FieldCodec;

// Enums list their names by specialising EnumNames<E> with
// `static constexpr std::pair<const char*, E> values[] = {...};`.
template <class E>
struct EnumNames;

namespace detail {
std::string JsonKind(const Json& v);
[[noreturn]] void WrongType(const std::string& expected, const Json& got);
float ReadFloat(const Json& v);
// "[i]: ", the prefix of an error inside a list.
std::string IndexPrefix(size_t index);
void ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, const char* what);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static std::string Name() { return "bool"; }
    static void Read(const Json& v, bool& out, LoadContext&) {
        if (!v.is_boolean()) detail::WrongType("bool", v);
        out = v.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static std::string Name() { return "int"; }
    static void Read(const Json& v, int& out, LoadContext&) {
        if (!v.is_number_integer()) detail::WrongType("int", v);
        out = v.get<int>();
    }
};

template <>
struct FieldCodec<float> {
    static std::string Name() { return "float"; }
    static void Read(const Json& v, float& out, LoadContext&) { out = detail::ReadFloat(v); }
};

template <>
struct FieldCodec<double> {
    static std::string Name() { return "float"; }
    static void Read(const Json& v, double& out, LoadContext&) { out = detail::ReadFloat(v); }
};

template <>
struct FieldCodec<std::string> {
    static std::string Name() { return "string"; }
    static void Read(const Json& v, std::string& out, LoadContext&) {
        if (!v.is_string()) detail::WrongType("string", v);
        out = v.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static std::string Name() { return "[x, y]"; }
    static void Read(const Json& v, Vec2& out, LoadContext&) {
        detail::ReadFloats(v, &out.x, 2, 2, "[x, y]");
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string Name() { return "[x, y] or [x, y, z]"; }
    static void Read(const Json& v, Vec3& out, LoadContext&) {
        out = {};
        detail::ReadFloats(v, &out.x, 2, 3, "[x, y] or [x, y, z]");
    }
};

// Rotations are written as Euler angles in degrees: a number (about z) or [x, y, z].
template <>
struct FieldCodec<Quat> {
    static std::string Name() { return "degrees or [x, y, z] degrees"; }
    static void Read(const Json& v, Quat& out, LoadContext&);
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static std::string Name() { return "colour"; }
    static void Read(const Json& v, Color& out, LoadContext&);
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static std::string Name() {
        std::string names;
        for (const auto& [name, value] : EnumNames<E>::values)
            names += (names.empty() ? "" : " | ") + std::string(name);
        return names;
    }
    static void Read(const Json& v, E& out, LoadContext&) {
        if (v.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::values)
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
            throw LoadError("\"" + v.get<std::string>() + "\" is not one of " + Name());
        }
        detail::WrongType(Name(), v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string Name() { return "list of " + FieldCodec<T>::Name(); }
    static void Read(const Json& v, std::vector<T>& out, LoadContext& ctx) {
        if (!v.is_array()) detail::WrongType(Name(), v);
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<T>::Read(v[i], out[i], ctx);
            } catch (const LoadError& e) {
                throw LoadError(detail::IndexPrefix(i) + e.what());
            }
        }
    }
};

// A reference: an object path (see LoadContext::Resolve) or null. A Ref to a component
// takes that component from the object at the path, which must carry exactly one of that
// type: with several (a list of TweenPlayers on one object) the path cannot tell which one
// is meant, and the load fails rather than bind the first.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string Name() { return "object path"; }
    static void Read(const Json& v, Ref<T>& out, LoadContext& ctx) {
        out = nullptr;
        if (v.is_null()) return;
        if (!v.is_string()) detail::WrongType("object path or null", v);
        std::string path = v.get<std::string>();
        SceneObject* from = &ctx.Current();
        ctx.Defer([&out, path, from, &ctx] {
            SceneObject* target = ctx.Resolve(path, *from);
            if (!target) throw LoadError("no object at \"" + path + "\"");
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                out = &target->transform();
            } else {
                std::vector<T*> found = target->GetComponents<T>();
                if (found.empty())
                    throw LoadError("object \"" + path + "\" has no " + ComponentName());
                if (found.size() > 1)
                    throw LoadError("object \"" + path + "\" has " + std::to_string(found.size()) +
                                    " " + ComponentName() +
                                    " components and a reference reaches one: give each its "
                                    "own object");
                out = found.front();
            }
        });
    }
    static std::string ComponentName() {
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
        return info ? info->name : std::string("component of the needed type");
    }
    static bool IsEmpty(const Ref<T>& ref) { return !ref; }
    // The one T on the nearest object at or above `from` (see LoadContext::FindAbove).
    static void FindAbove(Ref<T>& out, SceneObject& from, LoadContext& ctx, bool required) {
        static_assert(!std::is_same_v<T, SceneObject> && !std::is_same_v<T, Transform>,
                      "only a reference to a component is found above");
        SceneObject* found =
            ctx.FindAbove(from, [](SceneObject& o) { return o.GetComponent<T>() != nullptr; });
        if (!found) {
            if (required)
                throw LoadError("missing, and neither this object nor one above it has a " +
                                ComponentName());
            return;
        }
        std::vector<T*> all = found->GetComponents<T>();
        if (all.size() > 1)
            throw LoadError("left out, and \"" + found->name() + "\" above has " +
                            std::to_string(all.size()) + " " + ComponentName() +
                            " components: name the one meant");
        out = all.front();
    }
};

// Plain records (a struct with its own static Describe) are JSON objects.
template <class T>
concept DescribedRecord = requires(Describer<T>& d) {
    T::Describe(d);
}
&&!std::is_base_of_v<Component, T>;

void ReadRecordFields(const std::vector<FieldInfo>& fields, const std::string& typeName,
                      void* instance, const Json& v, LoadContext& ctx);

// Defined in describe.h, which knows the registry and the describer. The codec passes on to
// it rather than being defined out of line, which clang 14 refuses for a constrained partial
// specialisation.
template <class T>
struct RecordCodec {
    static std::string Name();
    static void Read(const Json& v, T& out, LoadContext& ctx);
};

template <DescribedRecord T>
struct FieldCodec<T> {
    static std::string Name() { return RecordCodec<T>::Name(); }
    static void Read(const Json& v, T& out, LoadContext& ctx) { RecordCodec<T>::Read(v, out, ctx); }
};

}  // namespace ts
