#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts {

template <class T>
class Describer;

// A flat shape on its object, in the object's local space shifted by `offset`; it follows
// the object's world position, rotation and lossy scale. The shape tests here are pure
// geometry: whether a collider takes part in queries (enabled, active object, layer) is
// decided by Physics2D.
class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vec2 offset;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    virtual Rect WorldBounds() const = 0;
    // How far along a ray (unit `direction`) the shape is first touched: 0 when the origin
    // lies inside, nothing when the shape is missed within maxDistance.
    virtual std::optional<float> RayDistance(Vec2 origin, Vec2 direction,
                                             float maxDistance) const = 0;

    template <class D>
    static void Describe(Describer<D>& d) {
        d.Field("offset", &Collider2D::offset).Field("trigger", &Collider2D::isTrigger);
    }
};

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const override;

    static void Describe(Describer<BoxCollider2D>& d);
};

// A disc around the offset. It stays round under non-uniform scale: the radius grows by
// the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    Vec2 WorldCenter() const;
    float WorldRadius() const;

    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const override;

    static void Describe(Describer<CircleCollider2D>& d);
};

// A closed outline through `points` (local, before the offset); concave outlines work,
// crossing ones count by the even-odd rule. Fewer than three points cover nothing.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;

    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const override;

    static void Describe(Describer<PolygonCollider2D>& d);
};

}  // namespace ts
