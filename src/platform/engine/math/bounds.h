// Axis-aligned 3D boxes given by a centre and half-sizes (extents).
#pragma once

#include <cmath>

#include "platform/engine/math/vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    /// Half the size along each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    /// `size` is the full size, twice the extents.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// The faces are inside.
    bool Contains(Vector3 point) const {
        Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    /// Boxes that only touch on a face, edge or corner intersect.
    bool Intersects(const Bounds& other) const {
        Vector3 aLo = Min(), aHi = Max(), bLo = other.Min(), bHi = other.Max();
        return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z && aHi.z >= bLo.z;
    }
    /// Grows to include the point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    /// Grows to include the whole box.
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    /// Adds `amount` to the size along every axis (half of it on each side).
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    /// The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    /// Equal within the vector tolerance.
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
};

} // namespace Engine
