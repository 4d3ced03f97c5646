/*
 * Walks the active objects depth first and hands each to a callback with its index and draw scope.
 * The scope travels down by value, so siblings start from the same parent scope.
 */
#include "engine/render/scoped_walk.h"

namespace ts {

namespace {

struct Walk {
    const std::function<void(SceneObject&, const DrawScope&, int)>& visit;
    int next = 0;

    void From(Transform& transform, DrawScope scope) {
        SceneObject& object = transform.object();
        if (!object.IsAlive() || !object.activeInHierarchy()) return;
        // All of an object's sources narrow the scope before the visit, whether enabled or not.
        for (const auto& c : object.components())
            if (c->IsAlive())
                if (auto* source = dynamic_cast<const DrawScopeSource*>(c.get()))
                    source->NarrowScope(scope);
        visit(object, scope, next++);
        for (Transform* child : transform.children()) From(*child, scope);
    }
};

}  // namespace

void WalkWithScope(const Engine& engine,
                   const std::function<void(SceneObject&, const DrawScope&, int)>& visit) {
    Walk walk{visit};
    for (Transform* root : engine.AllRoots()) walk.From(*root, {});
}

}  // namespace ts
