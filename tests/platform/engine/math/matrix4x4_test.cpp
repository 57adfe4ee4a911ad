// Matrices: agreement with quaternion rotation, composition order, inversion, projections.
#include <gtest/gtest.h>

#include "platform/engine/math/matrix4x4.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f) {
    // Elements are stored column by column, so the message shows i % 4 as the row and i / 4 as the
    // column. Index 13 is row 1, column 3.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], eps) << "element " << i % 4 << "," << i / 4;
}

struct TrsCase {
    Vector3 pos;
    Vector3 euler;
    Vector3 scale;
};

// The table includes uneven scales, a mirroring scale of -1 and turns about several axes, because
// uniform scales or single turns can hide a wrong order of operations.
const TrsCase TrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {30, -45, 60}, {2, 0.5f, 3}},
    {{0, -3, 0}, {90, 0, 0}, {1, 1, -1}},
    {{10, 20, 30}, {350, 170, 5}, {0.25f, 4, 1}},
};

// The three axes test each column of the matrix separately, and the mixed vector tests their sum.
const Vector3 Samples[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3}};

TEST(Matrix4x4, TrsTransformsLikeScaleThenQuaternionThenTranslation) {
    for (const TrsCase& c : TrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        for (Vector3 v : Samples) {
            SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " v "
                                            << v.x << "," << v.y << "," << v.z);
            // The expected value is built without matrices: scale first, then the quaternion, then
            // the offset. This makes it an independent check on TRS.
            ExpectNear(m.MultiplyPoint3x4(v), c.pos + q * Vector3::Scale(c.scale, v));
            ExpectNear(m.MultiplyPoint(v), c.pos + q * Vector3::Scale(c.scale, v));
            // A vector has no position, so the translation must drop out while scale and rotation
            // remain.
            ExpectNear(m.MultiplyVector(v), q * Vector3::Scale(c.scale, v));
        }
        ExpectNear(m, Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));
    }
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Matrix4x4 b = Matrix4x4::TRS({-1, 0, 4}, Quaternion::Euler(45, 0, 10), {1, 3, 1});
    for (Vector3 v : Samples)
        ExpectNear((a * b).MultiplyPoint(v), a.MultiplyPoint(b.MultiplyPoint(v)));
    // Transposing a product reverses the order of its factors.
    ExpectNear((a * b).Transpose(), b.Transpose() * a.Transpose());
}

TEST(Matrix4x4, InverseRoundTripsAndIsZeroWhenSingular) {
    for (const TrsCase& c : TrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        // The inverse is tried on both sides, since a wrong matrix could pass one of the two
        // products within tolerance.
        ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
        ExpectNear(m.Inverse() * m, Matrix4x4::Identity());
        for (Vector3 v : Samples)
            ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v);
    }
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The tolerance is looser because near and far lie at 0.3 and 1000, and elements of very
    // different size cost float precision.
    ExpectNear(p * p.Inverse(), Matrix4x4::Identity(), 1e-3f);

    // Flattening y makes the determinant 0. The result is then the zero matrix, not infinities
    // from a division by zero, so callers can detect it.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
    // View space looks down -z; the vertical half-angle is 45 degrees, so y = distance is the top edge.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1, 11);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // With near 1 and far 11, depth at distance d is 1.2 - 2.2 / d: -1 at 1, 0.76 at 5 and 1 at
    // 11. The aspect of 2 makes the half width twice the distance, so x = 10 at distance 5 is the
    // right edge.
    const Case cases[] = {
        {{0, 0, -1}, {0, 0, -1}},     {{0, 0, -11}, {0, 0, 1}},          {{0, 5, -5}, {0, 1, 0.76f}},
        {{10, 0, -5}, {1, 0, 0.76f}}, {{-2, -2, -2}, {-0.5f, -1, 0.1f}}, {{3, 1.5f, -6}, {0.25f, 0.25f, 0.8333333f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.x << "," << c.view.y << "," << c.view.z);
        // MultiplyPoint has to divide by w here. The affine MultiplyPoint3x4 would not give these
        // values.
        ExpectNear(p.MultiplyPoint(c.view), c.ndc);
    }
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    // Near and far are distances along -z, so the box runs from z = -0.5 to z = -10.5 and its
    // centre is (0, 1, -5.5).
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -1, 3, 0.5f, 10.5f);
    ExpectNear(o.MultiplyPoint({-4, -1, -0.5f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 3, -10.5f}), {1, 1, 1});
    ExpectNear(o.MultiplyPoint({0, 1, -5.5f}), {0, 0, 0});
}

TEST(Matrix4x4, LookAtFacesTheTargetAndItsInverseIsTheView) {
    Vector3 eye{3, 4, -5}, target{0, 1, 2};
    Matrix4x4 look = Matrix4x4::LookAt(eye, target);
    ExpectNear(look.GetPosition(), eye);
    ExpectNear(look.MultiplyVector(Vector3::Forward()), (target - eye).Normalized());
    // The right axis stays level, which means the look matrix adds no roll.
    EXPECT_NEAR(look.MultiplyVector(Vector3::Right()).y, 0.0f, 1e-5f);
    // Seen from the eye, the target is straight ahead on +z at its full distance, the square root
    // of 9 + 9 + 49.
    ExpectNear(look.Inverse().MultiplyPoint3x4(target), {0, 0, (target - eye).Magnitude()});

    // A camera view in front of the eye ends up in the middle of the screen.
    Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * look.Inverse();
    Vector3 ndc = (Matrix4x4::Perspective(60, 1, 0.1f, 100) * view).MultiplyPoint(target);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
    // The target is about 8.2 away, between the near plane at 0.1 and the far plane at 100, so its
    // depth falls strictly inside the clip range.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

} // namespace
} // namespace Engine
