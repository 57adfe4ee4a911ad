// 4x4 single-precision transformation matrices, stored column by column; points are column vectors (M * p).
#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"

namespace Engine {

struct Matrix4x4 {
    /// Element (row, column) sits at m[column * 4 + row], ready for a column-major graphics API.
    float m[16] = {};

    constexpr Matrix4x4() = default;
    /// Builds from four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

    /// Scales, then rotates, then translates: M * p = pos + rot * (scale * p).
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::Zero(), Quaternion::Identity(), v); }
    /// Projection from a view space that looks down -z (x right, y up) to clip space with depth -1 at `zNear`
    /// and +1 at `zFar`; vertical field of view in degrees. A camera in our +z-forward world gets that view
    /// space from Scale(1, 1, -1) * (its local-to-world matrix).Inverse().
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    /// Parallel projection with the same view space and clip depth as `Perspective`.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Local-to-world matrix of an object at `from` whose +z faces `to` (rotation as `Quaternion::LookRotation`);
    /// its inverse is the view matrix of a camera placed there.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::Up());

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);
    /// The translation column.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    float Determinant() const;
    /// Zero when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    bool IsIdentity() const { return *this == Identity(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    /// Full projective transform, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    /// Columns equal within the vector tolerance.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

} // namespace Engine
