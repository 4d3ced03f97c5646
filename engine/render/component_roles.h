#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace ts {

class Camera;
class Component;
class Drawable;
class DrawScopeSource;
class SceneObject;
class SpriteMask;

// What one component is to the draw list; components that are none of these are left out.
struct ComponentRole {
    const Component* component = nullptr;
    const Camera* camera = nullptr;
    const SpriteMask* mask = nullptr;
    const DrawScopeSource* scopeSource = nullptr;
    const Drawable* drawable = nullptr;
};

// The roles of the components of the objects a walk visits. A dynamic_cast of every
// component to every role each frame cost more than building the draw list itself, so an
// object's roles are found once and kept while its components stay the very same ones.
// Walks are expected to visit objects in much the same order every time, which makes
// finding an object's roles a single comparison.
class ComponentRoles {
  public:
    // In component order; valid until the next call.
    const std::vector<ComponentRole>& Of(const SceneObject& object);
    // Ends a walk: objects it did not visit (destroyed, inactive) are let go.
    void EndWalk();

  private:
    struct Entry {
        // Holding the tokens keeps a new object or component from getting the address of
        // an old one's token, so equal tokens mean the same object and components.
        std::shared_ptr<LifeToken> object;
        std::vector<std::shared_ptr<LifeToken>> components;
        std::vector<ComponentRole> roles;
    };
    // Moves the entries matched so far into walk_, the first time the walk leaves the
    // last one's order.
    void Diverge();
    Entry Take(const LifeToken* object);
    static bool Current(const Entry& entry, const SceneObject& object);
    static void Fill(Entry& entry, const SceneObject& object);

    std::vector<Entry> last_;  // the previous walk's objects, in its order
    // While a walk visits last_'s objects in order it uses them in place; once it leaves
    // that order, it collects its entries here.
    bool diverged_ = false;
    std::vector<Entry> walk_;
    size_t cursor_ = 0;  // where in last_ the next object is expected
    // last_'s untaken entries by token, sorted, made on the first object of a walk that
    // is not where expected.
    std::vector<std::pair<const LifeToken*, size_t>> lastIndex_;
    bool indexed_ = false;
};

}  // namespace ts
