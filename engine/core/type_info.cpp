/*
 * Keeps the process-wide table of described types and answers lookups by name or by C++ type. The
 * name map owns each entry and the type map points at the same heap object, so pointers handed out
 * stay valid when either map rehashes. An unknown name or type gives null, while one name claimed
 * by two types throws.
 */
#include "engine/core/type_info.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace ts {

const char* ToString(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    return "?";
}

SceneObject* LoadContext::FindAbove(SceneObject& from,
                                    const std::function<bool(SceneObject&)>& has) {
    for (SceneObject* at = &from; at; at = at->parentObject())
        if (has(*at)) return at;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto it = byName_.find(info.name);
    if (it != byName_.end()) {
        if (it->second->type != info.type)
            throw std::logic_error("type name registered twice: " + info.name);
        // Registering the same pair again keeps the first description and drops the new one.
        return *it->second;
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // Taken before the emplace, which leaves `owned` empty.
    TypeInfo& ref = *owned;
    byType_[ref.type] = &ref;
    byName_.emplace(ref.name, std::move(owned));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // The map is keyed by std::string with the default hash, so a view has to be copied into a
    // string to search.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    // Hash map order is unspecified; sorting by name makes the listing repeatable.
    std::sort(out.begin(), out.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
    return out;
}

}  // namespace ts
