#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.h"

namespace ts {

using Json = nlohmann::json;

class Component;
class SceneObject;

// A fault in scene data. The loader prefixes it with "file: object/path: field: ".
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a field reader may ask of the loader while one file is being built.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // A scene-data object path seen from `from`: "/A/B" starts at the file's roots, "."
    // is `from` itself, "A/B" is looked up below `from`, then below each of its ancestors
    // in turn, then from the roots. Null when nothing matches.
    virtual SceneObject* Resolve(std::string_view path, SceneObject& from) = 0;
    // Runs after every object of the file exists; errors thrown there keep the field's
    // place in their message.
    virtual void Defer(std::function<void()> work) = 0;
    // The object whose fields are being read.
    virtual SceneObject& Current() = 0;
    // `from` itself, then each of its ancestors in turn: the first that `has` accepts, or
    // null. A loader keeps the search inside the file being built and counts an empty
    // result as a reference that found nothing, as Resolve does.
    virtual SceneObject* FindAbove(SceneObject& from, const std::function<bool(SceneObject&)>& has);
};

enum class ArgKind { None, Bool, Int, Float, String, Object };
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;
const char* ToString(ArgKind kind);

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* instance, const Json& value, LoadContext& ctx)> read;
    // A reference field: whether it holds nothing. A reference to a component: fills it with
    // the one such component on the nearest object at or above `from`, throwing LoadError
    // when none is found and `required` is set.
    std::function<bool(const void* instance)> isEmpty;
    std::function<void(void* instance, SceneObject& from, LoadContext& ctx, bool required)>
        findAbove;
    // Marked in Describe (Describer::Required, Describer::FoundAbove).
    bool required = false;
    bool foundAbove = false;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void* instance, const MethodArg& arg)> call;
};

// One Describe per type: fields and methods by name, and a factory for components.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::function<void*(Component&)> cast;               // components only
    // Whether a component is of this type or of one derived from it (components only).
    std::function<bool(const Component&)> is;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool IsComponent() const { return static_cast<bool>(create); }
};

class TypeRegistry {
  public:
    static TypeRegistry& Instance();

    // Registers T (which has `static void Describe(Describer<T>&)`) under `name`.
    template <class T>
    const TypeInfo& Register(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

  private:
    TypeInfo& Add(TypeInfo info);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace ts
