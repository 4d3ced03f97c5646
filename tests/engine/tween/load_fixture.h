#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/type_info.h"
#include "engine/tween/register.h"
#include "tween_fixture.h"

namespace ts {

// Reads components from JSON the way a scene file is built: objects not yet constructed,
// fields read into adopted components, deferred work run (including work it defers in
// turn), then the objects constructed. Names resolve among the objects made here.
class LoadingTest : public TweenTest, public LoadContext {
  protected:
    void SetUp() override { RegisterTweenTypes(); }

    SceneObject& Object(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = engine.CreateUnconstructed(name, parent ? &parent->transform() : nullptr);
        objects_[name] = &o;
        if (!parent) roots_.push_back(&o);
        return o;
    }

    template <class T>
    T& Add(SceneObject& o, const char* typeName, const std::string& json) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        Component& c = o.Adopt(type->create());
        current_ = &o;
        Json value = Json::parse(json);
        for (auto it = value.begin(); it != value.end(); ++it) {
            const FieldInfo* field = type->FindField(it.key());
            if (!field) throw LoadError("no field \"" + it.key() + "\"");
            try {
                field->read(type->cast(c), it.value(), *this);
            } catch (const LoadError& e) {
                throw LoadError(it.key() + ": " + e.what());
            }
        }
        return static_cast<T&>(c);
    }

    // For fields read by hand, outside Add.
    void ReadingOn(SceneObject& o) { current_ = &o; }

    // Resolves deferred work and runs the activation hooks.
    void Finish() {
        for (size_t i = 0; i < deferred_.size(); ++i) {
            auto work = std::move(deferred_[i]);
            work();
        }
        deferred_.clear();
        for (SceneObject* root : roots_) engine.FinishConstruction(*root);
        roots_.clear();
    }

    // The load error of one entry on a fresh object, or "" when it loads.
    template <class T>
    std::string ErrorOf(const char* typeName, const std::string& json) {
        SceneObject& o = Object("Broken");
        try {
            Add<T>(o, typeName, json);
            Finish();
        } catch (const LoadError& e) {
            deferred_.clear();
            roots_.clear();
            engine.Destroy(o);
            return e.what();
        }
        engine.Destroy(o);
        return "";
    }

    SceneObject* Resolve(std::string_view path, SceneObject& from) override {
        if (path == ".") return &from;
        auto it = objects_.find(std::string(path));
        return it == objects_.end() || !it->second->IsAlive() ? nullptr : it->second;
    }
    void Defer(std::function<void()> work) override { deferred_.push_back(std::move(work)); }
    SceneObject& Current() override { return *current_; }

  private:
    std::map<std::string, SceneObject*> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<std::function<void()>> deferred_;
    SceneObject* current_ = nullptr;
};

}  // namespace ts
