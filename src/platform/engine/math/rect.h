// Axis-aligned 2D rectangles given by a corner (x, y) and a size; y grows upwards.
#pragma once

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {0, 0, 0, 0}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    /// The corner (x, y); with a negative width or height it is not the smallest coordinate.
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    /// Moves the edge and keeps the opposite one.
    void SetXMin(float v) {
        width = XMax() - v;
        x = v;
    }
    void SetYMin(float v) {
        height = YMax() - v;
        y = v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Keeps the size.
    void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    /// Minimum edges inside, maximum edges outside. A rect with a negative width or height contains nothing
    /// unless `allowInverse` lets it count from its smaller edges.
    bool Contains(Vector2 point, bool allowInverse = false) const {
        Rect r = allowInverse ? Normalized() : *this;
        return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
    }
    /// z ignored.
    bool Contains(Vector3 point, bool allowInverse = false) const { return Contains(Vector2(point), allowInverse); }
    /// Rects that only touch along an edge do not overlap.
    bool Overlaps(Rect other, bool allowInverse = false) const {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? other.Normalized() : other;
        return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
    }
    /// Same area with a non-negative width and height.
    Rect Normalized() const {
        return MinMaxRect(Mathf::Min(XMin(), XMax()), Mathf::Min(YMin(), YMax()), Mathf::Max(XMin(), XMax()),
                          Mathf::Max(YMin(), YMax()));
    }
    /// (0, 0) at the minimum corner, (1, 1) at the maximum; clamped to the rect.
    Vector2 PointToNormalized(Vector2 point) const {
        return {Mathf::InverseLerp(XMin(), XMax(), point.x), Mathf::InverseLerp(YMin(), YMax(), point.y)};
    }
    Vector2 NormalizedToPoint(Vector2 normalized) const {
        return {Mathf::LerpUnclamped(XMin(), XMax(), normalized.x), Mathf::LerpUnclamped(YMin(), YMax(), normalized.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
