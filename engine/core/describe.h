#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/field_codec.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"

namespace ts {

namespace detail {
template <class A>
using Bare = std::remove_cvref_t<A>;

template <class A>
constexpr ArgKind KindOf() {
    using B = Bare<A>;
    if constexpr (std::is_same_v<B, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<B, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<B, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<B, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<B, SceneObject*> || std::is_same_v<B, Ref<SceneObject>>)
        return ArgKind::Object;
    else
        static_assert(sizeof(A) == 0, "scene events pass bool, int, float, string or object");
}

template <class A>
Bare<A> ArgValue(const MethodArg& arg) {
    using B = Bare<A>;
    if constexpr (std::is_same_v<B, SceneObject*>)
        return std::get<Ref<SceneObject>>(arg).get();
    else
        return std::get<B>(arg);
}

template <class F>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};

template <class C, class R>
void Finish(C* self, R&& result) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Sequence>) {
        static_assert(std::is_base_of_v<Script, C>, "only scripts run sequences");
        self->StartSequence(std::move(result));
    }
}
}  // namespace detail

// Collects the fields and methods of T for TypeInfo. A base class describes itself with a
// template so derived classes can include it: `template <class D> static void
// Describe(Describer<D>& d)`.
template <class T>
class Describer {
  public:
    explicit Describer(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    Describer& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo field;
        field.name = std::move(name);
        field.typeName = FieldCodec<F>::Name();
        field.read = [member](void* instance, const Json& v, LoadContext& ctx) {
            T* self = static_cast<T*>(instance);
            FieldCodec<F>::Read(v, self->*member, ctx);
        };
        if constexpr (detail::IsRef<F>::value) {
            field.isEmpty = [member](const void* instance) {
                return FieldCodec<F>::IsEmpty(static_cast<const T*>(instance)->*member);
            };
            using Target = typename detail::IsRef<F>::Target;
            if constexpr (!std::is_same_v<Target, SceneObject> &&
                          !std::is_same_v<Target, Transform>)
                field.findAbove = [member](void* instance, SceneObject& from, LoadContext& ctx,
                                           bool required) {
                    FieldCodec<F>::FindAbove(static_cast<T*>(instance)->*member, from, ctx,
                                             required);
                };
        }
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // The reference field just listed must not stay empty: left out of scene data (and not
    // found above), or written null, it fails the load naming the file, the object and the
    // field. A path that finds nothing fails any reference already.
    Describer& Required() {
        FieldInfo& field = LastField("Required");
        if (!field.isEmpty) throw std::logic_error(field.name + ": Required() marks a reference");
        field.required = true;
        return *this;
    }

    // The reference to a component just listed, when scene data leaves it out, takes the one
    // such component on the nearest object at or above the object it is on, within the file:
    // a level's companion finds its level script without naming it. Written, it is read as
    // written.
    Describer& FoundAbove() {
        FieldInfo& field = LastField("FoundAbove");
        if (!field.findAbove)
            throw std::logic_error(field.name + ": FoundAbove() marks a reference to a component");
        field.foundAbove = true;
        return *this;
    }

    template <class C, class R>
    Describer& Method(std::string name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back({name, ArgKind::None, [fn](void* instance, const MethodArg&) {
                                     T* self = static_cast<T*>(instance);
                                     if constexpr (std::is_void_v<R>)
                                         (self->*fn)();
                                     else
                                         detail::Finish(self, (self->*fn)());
                                 }});
        return *this;
    }

    template <class C, class R, class A>
    Describer& Method(std::string name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(
            {name, detail::KindOf<A>(), [fn](void* instance, const MethodArg& arg) {
                 T* self = static_cast<T*>(instance);
                 if constexpr (std::is_void_v<R>)
                     (self->*fn)(detail::ArgValue<A>(arg));
                 else
                     detail::Finish(self, (self->*fn)(detail::ArgValue<A>(arg)));
             }});
        return *this;
    }

  private:
    FieldInfo& LastField(const char* what) {
        if (info_.fields.empty())
            throw std::logic_error(info_.name + ": " + what + "() follows a Field()");
        return info_.fields.back();
    }

    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeRegistry::Register(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.cast = [](Component& c) -> void* { return static_cast<T*>(&c); };
        info.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }
    Describer<T> d(info);
    T::Describe(d);
    return Add(std::move(info));
}

template <class T>
std::string RecordCodec<T>::Name() {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
    return info ? info->name : "record";
}

template <class T>
void RecordCodec<T>::Read(const Json& v, T& out, LoadContext& ctx) {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.type = typeid(T);
        Describer<T> d(i);
        T::Describe(d);
        return i;
    }();
    ReadRecordFields(info.fields, Name(), &out, v, ctx);
}

}  // namespace ts
