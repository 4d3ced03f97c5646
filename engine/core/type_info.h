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
};

enum class ArgKind { None, Bool, Int, Float, String, Object };
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;
const char* ToString(ArgKind kind);

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* instance, const Json& value, LoadContext& ctx)> read;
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
