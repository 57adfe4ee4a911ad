// Rotations: Euler round trips, look rotations, never-overshooting steps, clamped interpolation.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerRoundTripsForTable) {
    // The x angles keep clear of 90 and 270, where the split into three angles is no longer
    // unique. The 350 must come back as 350 and not as -10, because the angles are compared
    // directly.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 170, 5}, {80, 270, 15}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // 90 about z takes right to up; then 90 about x takes up to forward; then y leaves forward... about y.
    Quaternion q = Quaternion::Euler(90, 0, 90);
    // The order matters: turning about x first would leave right unchanged, and the z turn would
    // then end at up instead of forward.
    ExpectNear(q * Vector3::Right(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
}

TEST(Quaternion, LookRotationHandlesZeroAndCollinearInputs) {
    // A zero vector has no direction, so the result is the identity instead of NaN from
    // normalising it.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight up is collinear with the default up vector, so some other side axis must be
    // found. Only the forward direction is checked, since the roll is open.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Up(), Vector3::Up());
}

TEST(Quaternion, RotateTowardsNeverOvershoots) {
    Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // A limit beyond the 90 degrees between the two must return the target itself, hence the exact
    // comparison.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 1000), to);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 5), 1.0f);
}

TEST(Quaternion, SlerpClampsT) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-2f);
}

TEST(Quaternion, FromToRotationHandlesOppositeAndNearlyEqualVectors) {
    const Vector3 froms[] = {Vector3::Right(), Vector3::Up(), Vector3::Forward(), {1, 2, 3}, {-0.2f, 0, 5}};
    for (Vector3 from : froms) {
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << "," << from.z);
        // Opposite vectors have no unique turning axis, since their cross product is zero. The
        // factor of 3 also shows that length does not matter.
        Quaternion q = Quaternion::FromToRotation(from, -from * 3.0f);
        ExpectNear(q * from, -from);
        // Whichever axis is picked, the turn must be exactly half a circle.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 180.0f, 1e-2f);
    }
    // A twentieth of a degree still turns (by 8.7e-4 units at unit length).
    Vector3 to = Quaternion::AngleAxis(0.05f, Vector3::Up()) * Vector3::Forward();
    // The tighter tolerance is needed because the default of 1e-3 would accept no turn at all: the
    // vectors differ by only 8.7e-4.
    ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), to) * Vector3::Forward(), to, 1e-5f);
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillDescribeTheRotation) {
    // With x at 90 or 270 the y and z turns act about the same line, so only their combination
    // survives. For example (90, 30, 20) is the same rotation as (90, 10, 0).
    const Vector3 cases[] = {{90, 30, 20}, {90, 0, 45}, {270, 10, 70}, {-90, 200, -15}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        // Compared as a wrapped difference, so that -90 and 270 count as the same angle.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(back.x, e.x)), 0.0f, 1e-2f);
        // At the lock the whole remaining turn is reported in y, and z is set to 0.
        EXPECT_NEAR(back.z, 0.0f, 1e-3f);
        // The y and z angles may differ from the input, so the rotation itself is compared by what
        // it does to the three axes.
        for (Vector3 v : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
            ExpectNear(Quaternion::Euler(back) * v, q * v);
    }
}

TEST(Quaternion, EulerAnglesNearTheLockReadBackTheSameRotation) {
    // Up to the lock itself: the angles come back as given, and the rotation within float rounding.
    for (float pitch : {85.0f, 89.5f, 89.745f, 89.9f, 89.99f, 89.999f, -89.745f, -89.99f}) {
        for (Vector3 e : {Vector3(pitch, 10, 180), Vector3(pitch, 250, 35), Vector3(pitch, 0, 90)}) {
            SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
            Quaternion q = Quaternion::Euler(e);
            Vector3 back = q.EulerAngles();
            // This holds for every pitch in the list, even where the separate angles are too
            // ill-conditioned to compare.
            EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f);
            // Closer to the lock than 89.9 degrees, rounding may shift turn between y and z, so
            // the checks on single angles are skipped. The pitch of 89.9 itself is still checked.
            if (std::fabs(pitch) > 89.9f)
                continue;
            // Wrapped differences are needed because a pitch such as -89.745 may be read back as
            // 270.255.
            for (auto [got, want] : {std::pair{back.x, e.x}, std::pair{back.y, e.y}, std::pair{back.z, e.z}}) {
                EXPECT_NEAR(Mathf::DeltaAngle(got, want), 0.0f, 0.01f);
            }
        }
    }
}

TEST(Mathf, DeltaAngleWrapsAround) {
    // The sign gives the direction of the short way: from 350 to 10 is 20 forward, and the reverse
    // is 20 back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // Whole turns are dropped first, 540 - 360 = 180. Exactly half a turn is reported as positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
}

} // namespace
} // namespace Engine
