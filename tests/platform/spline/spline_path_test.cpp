// Spline lengths, samples at a distance, rotations along the curve and rebuilding after edits.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/reflect/type_of.h"
#include "platform/spline/spline_path.h"
#include "support/engine_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Spline::Node;
using Spline::SplinePath;

// Checks spline paths through their lengths and through samples taken at a distance from the
// start. Tests hand nodes to MakeSpline, which puts a spline component on a new object, and
// compare Length() and Sample() with answers known in closed form: straight chords and circular
// arcs. A node holds a position, a handle given as a point rather than an offset, and optionally
// an up vector. Later tests edit nodes or move the object and then simply ask again, as no
// explicit rebuild call exists in this flow.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Nodes on a circle of `radius` in the ground plane, counter-clockwise seen from above, `count` arcs of
/// `stepDegrees` each, starting on the +x axis.
std::vector<Node> CircleNodes(float radius, int count, float stepDegrees) {
    const float step = stepDegrees * std::numbers::pi_v<float> / 180.0f;
    // Handle length at which one cubic Bezier segment closely follows a circular arc. For 45
    // degrees and radius 5 it is 4/3 * tan(11.25 degrees) * 5, about 1.326.
    const float handle = 4.0f / 3.0f * std::tan(step / 4.0f) * radius;
    std::vector<Node> nodes;
    // Inclusive bound, since `count` arcs need `count` + 1 nodes: two arcs of 45 degrees give
    // nodes at 0, 45 and 90 degrees.
    for (int i = 0; i <= count; ++i) {
        const float a = step * static_cast<float>(i);
        const Vector3 p{radius * std::cos(a), 0, radius * std::sin(a)};
        // Derivative of the position by angle, already of unit length, so multiplying by `handle`
        // sets the handle's exact length. At angle 0 it points along +z.
        const Vector3 tangent{-std::sin(a), 0, std::cos(a)};
        nodes.push_back({p, p + tangent * handle});
    }
    return nodes;
}

class SplinePathTest : public TestSupport::EngineTest {
protected:
    // The object is left where it was created, so node coordinates can be read as world
    // coordinates until a test moves it.
    SplinePath* MakeSpline(std::vector<Node> nodes) {
        auto* spline = Engine::SceneObject::Create("Track")->AddComponent<SplinePath>();
        spline->SetNodes(std::move(nodes));
        return spline;
    }
};

TEST_F(SplinePathTest, StraightSplineLengthAndSamplesFollowDistanceNotCurveParameter) {
    // Uneven handles: the curve parameter runs faster at the start, distances must not.
    SplinePath* spline = MakeSpline({{{0, 0, 0}, {0, 0, 2.5f}}, {{0, 0, 3}, {0, 0, 4}}});
    EXPECT_NEAR(spline->Length(), 3.0f, 1e-4f);
    // The curve arrives at a node along the mirror image of its handle, here z = 2. With controls
    // 0, 2.5, 2 and 3, curve parameter 0.5 lies at z = 2.0625, while half the distance must lie at
    // 1.5.
    for (float d : {0.0f, 0.75f, 1.5f, 2.9f})
        ExpectNear(spline->Sample(d).location, {0, 0, d});
    ExpectNear(spline->Sample(3.0f).location, {0, 0, 3});
    // Distances past either end are clamped to that end; the spline is neither extended nor
    // wrapped around.
    ExpectNear(spline->Sample(100.0f).location, {0, 0, 3});
    ExpectNear(spline->Sample(-5.0f).location, {0, 0, 0});
    ExpectNear(spline->Sample(1.0f).rotation * Vector3::Forward(), Vector3::Forward());
}

TEST_F(SplinePathTest, CircularArcLengthMatchesTheExactArc) {
    const float radius = 5.0f;
    struct Case {
        int count;
        float stepDegrees;
    };
    // Eight arcs of 45 degrees close the full circle, with the last node on top of the first.
    for (Case c : {Case{2, 45.0f}, Case{8, 45.0f}, Case{3, 30.0f}}) {
        SplinePath* spline = MakeSpline(CircleNodes(radius, c.count, c.stepDegrees));
        // Radius times the angle in radians: two arcs of 45 degrees at radius 5 give about 7.854.
        // The allowed error is relative because the Bezier segments only approximate a circle.
        const float exact = radius * static_cast<float>(c.count) * c.stepDegrees * std::numbers::pi_v<float> / 180.0f;
        EXPECT_NEAR(spline->Length(), exact, exact * 1e-4f) << c.count << " x " << c.stepDegrees;
    }
}

// A handle lying on its own node makes the curve's derivative zero at that end, so the tangent
// there gives no direction. The sample must still face along the chord.
TEST_F(SplinePathTest, HandlesOnTheirNodesSampleAlongTheChordFromEndToEnd) {
    struct Case {
        const char* what;
        Vector3 chord;
        bool endHandleOnItsNode; // otherwise it points back along the chord
    };
    const Case cases[] = {
        {"forward", {0, 0, 4}, true},
        {"sideways", {5, 0, 0}, true},
        {"backwards and left", {-3, 0, -3}, true},
        {"climbing", {0, 3, 4}, true},
        {"start handle only", {4, 0, -2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 start{1, 0, 1};
        const Vector3 end = start + c.chord;
        // Placed beyond the end, since the arriving curve uses the mirrored point. For the chord
        // {4, 0, -2} the handle is {6, 0, -1.5} and the mirrored control is {4, 0, -0.5}, between
        // the nodes.
        const Vector3 endHandle = c.endHandleOnItsNode ? end : end + c.chord * 0.25f;
        SplinePath* spline = MakeSpline({{start, start}, {end, endHandle}});
        const float length = c.chord.Magnitude();
        EXPECT_NEAR(spline->Length(), length, 1e-3f);
        const Vector3 along = c.chord.Normalized();
        // Fractions close to 0 and 1 probe where the derivative almost vanishes. With both handles
        // on their nodes, fraction 0.0001 already needs curve parameter 0.0058.
        for (float f : {0.0f, 1e-4f, 0.01f, 0.5f, 0.99f, 1.0f}) {
            SCOPED_TRACE(f);
            const Spline::SplineSample s = spline->Sample(length * f);
            ExpectNear(s.location, start + c.chord * f, 2e-3f);
            ExpectNear(s.rotation * Vector3::Forward(), along);
        }
    }
}

TEST_F(SplinePathTest, RotationFacesAlongTheArcWithAStableUp) {
    const float radius = 5.0f;
    SplinePath* spline = MakeSpline(CircleNodes(radius, 2, 45.0f));
    const float length = spline->Length();

    ExpectNear(spline->Sample(0).rotation * Vector3::Forward(), Vector3::Forward());
    // Two arcs of 45 degrees make a quarter circle from +x to +z, so the heading turns from
    // forward to left.
    ExpectNear(spline->Sample(length).rotation * Vector3::Forward(), Vector3::Left());
    for (float f : {0.1f, 0.33f, 0.5f, 0.8f}) {
        const Spline::SplineSample s = spline->Sample(length * f);
        // On a circle equal distances are equal angles, so fraction f of the length is fraction f
        // of 90 degrees; 0.5 gives 45 degrees.
        const float a = f * std::numbers::pi_v<float> / 2.0f;
        ExpectNear(s.location, {radius * std::cos(a), 0, radius * std::sin(a)}, 2e-3f);
        ExpectNear(s.rotation * Vector3::Forward(), {-std::sin(a), 0, std::cos(a)}, 2e-3f);
        ExpectNear(s.rotation * Vector3::Up(), Vector3::Up());
    }
}

TEST_F(SplinePathTest, UpVectorsOfTheNodesRollTheSample) {
    // The third member of a node is its up vector. The path runs along +z with up set to +x, which
    // rolls the sample by a quarter turn.
    SplinePath* spline = MakeSpline({{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 3}, {0, 0, 4}, {1, 0, 0}}});
    ExpectNear(spline->Sample(1.0f).rotation * Vector3::Up(), Vector3::Right());
}

TEST_F(SplinePathTest, EditingNodesOrMovingTheObjectRebuildsTheTable) {
    SplinePath* spline = MakeSpline({{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 3}, {0, 0, 4}}});
    EXPECT_NEAR(spline->Length(), 3.0f, 1e-4f);

    // Length() has already been answered once, so lengths kept from that call would still give 3
    // here.
    spline->AddNode({{0, 0, 6}, {0, 0, 7}});
    EXPECT_NEAR(spline->Length(), 6.0f, 1e-4f);
    Node last = spline->GetNode(2);
    last.position.z = 10;
    // The handle is a point of its own and does not follow the position; moving both keeps the
    // offset at 1.
    last.direction.z = 11;
    spline->SetNode(2, last);
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);

    // A field written the way a data file is loaded, bypassing the setters.
    const Reflect::Field* field = Reflect::TypeOf<SplinePath>().FindField("_nodes");
    // Must stop the test on failure, because the next statement dereferences `field`.
    ASSERT_NE(field, nullptr);
    // The cast holds only while `_nodes` is exactly a std::vector<Node>; the compiler cannot check
    // it.
    auto& nodes = *static_cast<std::vector<Node>*>(field->address(spline));
    nodes.resize(2);
    // Dropping the third node leaves the stretch from 0 to 3. No setter was called, so the spline
    // has to notice the change itself.
    EXPECT_NEAR(spline->Length(), 3.0f, 1e-4f);

    Engine::Transform* t = spline->GetTransform();
    t->SetPosition({10, 0, 0});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->SetLocalScale({2, 2, 2});
    // Lengths are measured in world space: scale 2 turns 3 into 6. The yaw of 90 degrees takes +z
    // to +x, so the end lies at 10 + 2 * 3 = 16.
    EXPECT_NEAR(spline->Length(), 6.0f, 1e-3f);
    ExpectNear(spline->Sample(6.0f).location, {16, 0, 0});
    ExpectNear(spline->Sample(2.0f).rotation * Vector3::Forward(), Vector3::Right());
}

TEST_F(SplinePathTest, FewerThanTwoNodesHaveNoLength) {
    SplinePath* spline = MakeSpline({});
    EXPECT_EQ(spline->Length(), 0.0f);
    spline->GetTransform()->SetPosition({1, 2, 3});
    // Without nodes each distance samples the object's own position.
    ExpectNear(spline->Sample(4).location, {1, 2, 3});
    spline->AddNode({{0, 0, 1}, {0, 0, 2}});
    EXPECT_EQ(spline->Length(), 0.0f);
    // A single node is sampled at its world position, {1, 2, 3} + {0, 0, 1}, whatever the
    // distance.
    ExpectNear(spline->Sample(4).location, {1, 2, 4});
}

} // namespace
