// Matrix construction, products and inversion.
#include "platform/engine/math/matrix4x4.h"

#include <cmath>

namespace Engine {

// Builds transforms and projections and applies them to column vectors, so in a product the
// right-hand matrix acts first. TRS fills the array column by column, with the translation in
// elements 12 to 14, while the rest goes through (row, column) access. The determinant and the
// inverse share one set of 2x2 minors, and a matrix that cannot be inverted yields the zero
// matrix.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
    // Same rotation as Quaternion * Vector3 (the quaternion is assumed to be unit length).
    float x = rot.x, y = rot.y, z = rot.z, w = rot.w;
    float xx = x * x, yy = y * y, zz = z * z, xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
    Matrix4x4 r;
    // Scale multiplies whole columns, so it acts before the rotation. For a quarter turn about z,
    // zz = wz = 0.5, so this column becomes (0, scale.x, 0): the x axis lands on y.
    r.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r.m[1] = 2.0f * (xy + wz) * scale.x;
    r.m[2] = 2.0f * (xz - wy) * scale.x;
    r.m[4] = 2.0f * (xy - wz) * scale.y;
    r.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r.m[6] = 2.0f * (yz + wx) * scale.y;
    r.m[8] = 2.0f * (xz + wy) * scale.z;
    r.m[9] = 2.0f * (yz - wx) * scale.z;
    r.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    r.m[15] = 1.0f;
    return r;
}

// The view looks along -z and depth maps to -1..1 after division by w. With near 1 and far 3, (2,
// 2) is -2 and (2, 3) is -3: z = -1 gives -1 / 1 and z = -3 gives 3 / 3. The angle is vertical;
// `aspect` narrows x alone.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Puts -z into w, which makes MultiplyPoint's division shrink distant points.
    r(3, 2) = -1.0f;
    return r;
}

// Maps the box to -1..1 on each axis without a perspective divide: left 0 and right 800 give scale
// 0.0025 and offset -1, so x = 800 lands on 1. Opposite planes must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// Places an object at `from` and turns it; the origin maps to `from`. A view matrix is the inverse
// of such a placement.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
    for (int row = 0; row < 4; ++row)
        (*this)(row, i) = v[row];
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    for (int column = 0; column < 4; ++column)
        (*this)(i, column) = v[column];
}

namespace {

// 2x2 minors of the top two rows (s) and of the bottom two rows (c), shared by the determinant and the inverse.
struct Minors {
    float s[6];
    float c[6];
};

// Both arrays take column pairs in the order 01, 02, 03, 12, 13, 23, so s[i] and c[5 - i] cover
// complementary columns. The determinant and inverse formulas depend on this order.
Minors ComputeMinors(const Matrix4x4& a) {
    Minors n;
    n.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    n.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    n.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    n.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    n.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    n.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    n.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    n.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    n.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    n.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    n.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    n.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return n;
}

float DeterminantOf(const Minors& n) {
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] + n.s[5] * n.c[0];
}

} // namespace

float Matrix4x4::Determinant() const {
    return DeterminantOf(ComputeMinors(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    Minors n = ComputeMinors(a);
    float det = DeterminantOf(n);
    // Only an exact zero, an overflow or NaN is refused; a nearly singular matrix is still
    // inverted, with large entries.
    if (det == 0.0f || !std::isfinite(det))
        return Zero();
    const float* s = n.s;
    const float* c = n.c;
    float k = 1.0f / det;
    Matrix4x4 b;
    // Each entry is a signed cofactor from the transposed position, divided by the determinant.
    // For a diagonal of 2, 4, 5, 1, c[5] is 5 and the determinant 40, so this entry is 4 * 5 / 40
    // = 0.5.
    b(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    b(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    b(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    b(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    b(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    b(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    b(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    b(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    b(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    b(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    b(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    b(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    b(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    b(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    b(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    b(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return b;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r(row, column) = (*this)(column, row);
    return r;
}

// Sums go into a separate result, so a matrix can be multiplied by itself.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i)
                sum += (*this)(row, i) * o(i, column);
            r(row, column) = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    return r;
}

// The division by w is needed for projections; a point with w = 0 has no finite image.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    return Vector3(r.x, r.y, r.z) / r.w;
}

// Skips the division, so it matches MultiplyPoint when the bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}

// With w = 0 the translation column drops out, while rotation and scale still apply.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    Vector4 r = *this * Vector4(v.x, v.y, v.z, 0.0f);
    return {r.x, r.y, r.z};
}

// Compares whole columns, so any tolerance is that of the Vector4 comparison, applied per column.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 4; ++i)
        if (GetColumn(i) != o.GetColumn(i))
            return false;
    return true;
}

} // namespace Engine
