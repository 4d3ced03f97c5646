/*
 * Answers point and ray queries by walking the scene's hierarchy on each call, with no spatial
 * index to keep up to date. ForEachQueryCollider filters and numbers the colliders, a callback
 * tests each shape, and DrawRank decides which of several hits is on top. Raycast turns into a
 * point query when its direction is zero; OverlapPointAll gathers the hits and sorts them.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/renderer.h"
#include "engine/physics2d/layers.h"

namespace ts {

namespace {

// Where a collider stands in drawing order: compare sorting order, then hierarchy order.
struct DrawRank {
    int sortingOrder = 0;
    size_t sequence = 0;  // visit order of the collider in the pre-order walk

    // Order 2 is above order 1 whatever the sequences; at equal order, sequence 7 is above 3.
    bool Above(const DrawRank& o) const {
        return sortingOrder != o.sortingOrder ? sortingOrder > o.sortingOrder
                                              : sequence > o.sequence;
    }
};

// Which component types are colliders, found with one dynamic_cast per type: casting
// every component of the scene on every query cost more than the shape tests.
class ColliderTypes : public EngineSystem {
  public:
    explicit ColliderTypes(Engine&) {}

    // The first component of a type pays for the dynamic_cast, and the answer is kept even when it
    // is no. Later ones need only a static_cast, as the same dynamic type gives the same answer.
    // Types are compared by address, so a type with two type_info objects would merely get two
    // entries.
    Collider2D* AsCollider(Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [known, isCollider] : known_)
            if (known == type) return isCollider ? static_cast<Collider2D*>(&component) : nullptr;
        auto* collider = dynamic_cast<Collider2D*>(&component);
        known_.emplace_back(type, collider != nullptr);
        return collider;
    }

  private:
    std::vector<std::pair<const std::type_info*, bool>> known_;
};

template <class Visit>
void VisitColliders(const Transform& t, int layerMask, ColliderTypes& types, size_t& sequence,
                    Visit& visit) {
    const SceneObject& object = t.object();
    // Stops the walk for the whole subtree, not just this object.
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    // The mask hides only this object's own colliders; its children are still visited, as they may
    // be on other layers.
    if (LayerMask{layerMask}.Contains(object.layer())) {
        const auto& components = object.components();
        for (size_t i = 1; i < components.size(); ++i)  // [0] is always the Transform
            if (Collider2D* collider = types.AsCollider(*components[i]))
                if (collider->IsAlive() && collider->enabled()) visit(*collider, sequence++);
    }
    for (const Transform* child : t.children())
        VisitColliders(*child, layerMask, types, sequence, visit);
}

// Calls visit(collider, sequence) for every collider that takes part in a query, in
// hierarchy order.
template <class Visit>
void ForEachQueryCollider(int layerMask, Visit visit) {
    Engine& engine = Engine::Current();
    ColliderTypes& types = engine.System<ColliderTypes>();
    // Shared by reference through the whole recursion, so no two colliders of a query get the same
    // number.
    size_t sequence = 0;
    for (const Transform* root : engine.AllRoots())
        VisitColliders(*root, layerMask, types, sequence, visit);
}

// The hit borrows both pointers and does not keep the collider or its transform alive.
RaycastHit2D HitOn(Collider2D& collider, Vec2 point, float distance) {
    return {&collider, point, distance, &collider.transform()};
}

RaycastHit2D TopAtPoint(Vec2 point, int layerMask) {
    RaycastHit2D best;
    DrawRank bestRank;
    ForEachQueryCollider(layerMask, [&](Collider2D& collider, size_t sequence) {
        if (!collider.OverlapPoint(point)) return;
        DrawRank rank{EffectiveSortingOrder(collider.object()), sequence};
        // The hit converts to false until something is found, so the first overlap is taken
        // without comparing ranks.
        if (best && !rank.Above(bestRank)) return;
        best = HitOn(collider, point, 0);
        bestRank = rank;
    });
    return best;
}

RaycastHit2D NearestAlongRay(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    // RayDistance expects a unit vector, so that t is a world distance: (3, 4) becomes (0.6, 0.8),
    // and t = 10 lands at origin + (6, 8). The direction must not be zero here; Raycast sorts that
    // case out first.
    Vec2 unit = direction / direction.Length();
    RaycastHit2D best;
    DrawRank bestRank;
    ForEachQueryCollider(layerMask, [&](Collider2D& collider, size_t sequence) {
        std::optional<float> t = collider.RayDistance(origin, unit, distance);
        if (!t) return;
        DrawRank rank{EffectiveSortingOrder(collider.object()), sequence};
        // Exact ties are common when the ray starts inside several shapes, all touched at 0; the
        // rank then decides.
        if (best && (*t > best.distance || (*t == best.distance && !rank.Above(bestRank)))) return;
        best = HitOn(collider, origin + unit * *t, *t);
        bestRank = rank;
    });
    return best;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    if (direction.SqrLength() == 0) return TopAtPoint(origin, layerMask);
    // Written as a negation so that a NaN distance is turned away along with negative ones.
    if (!(distance >= 0)) return {};
    return NearestAlongRay(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<std::pair<DrawRank, RaycastHit2D>> found;
    ForEachQueryCollider(layerMask, [&](Collider2D& collider, size_t sequence) {
        if (collider.OverlapPoint(point))
            found.push_back(
                {{EffectiveSortingOrder(collider.object()), sequence}, HitOn(collider, point, 0)});
    });
    // Sequences are unique, so no two ranks tie and an unstable sort still gives one fixed order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first.Above(b.first); });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (auto& [rank, hit] : found) hits.push_back(hit);
    return hits;
}

}  // namespace ts
