// Boxes: containment and intersection including faces, growing to include points and boxes.
#include <gtest/gtest.h>

#include "platform/engine/math/bounds.h"

namespace Engine {
namespace {

TEST(Bounds, ContainsPointsOnTheFaces) {
    Bounds b{{1, 2, 3}, {2, 4, 6}}; // min (0, 0, 0), max (2, 4, 6)
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The second row steps one thousandth outside a face, on one axis at a time, so an inclusive
    // test passes while a loose one fails.
    const Case cases[] = {
        {{1, 2, 3}, true},       {{0, 0, 0}, true},        {{2, 4, 6}, true},       {{2, 0, 3}, true},
        {{2.001f, 2, 3}, false}, {{1, -0.001f, 3}, false}, {{1, 2, 6.001f}, false}, {{-1, -1, -1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.Contains(c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
}

TEST(Bounds, TouchingBoxesIntersect) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        Bounds other;
        bool intersects;
    };
    // Sizes are full widths: a box of size 2 centred at x = 2 starts at x = 1, exactly on the face
    // of b. Moving it to 2.01 opens a gap.
    const Case cases[] = {
        {{{2, 0, 0}, {2, 2, 2}}, true},          {{{2, 2, 2}, {2, 2, 2}}, true},   {{{2.01f, 0, 0}, {2, 2, 2}}, false},
        {{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}, true}, {{{0, -5, 0}, {2, 2, 2}}, false}, {{{0, 0, 3}, {1, 1, 1}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.Intersects(c.other), c.intersects) << c.other.center.x << "," << c.other.center.z;
        // Intersection must not depend on which box asks.
        EXPECT_EQ(c.other.Intersects(b), c.intersects) << c.other.center.x << "," << c.other.center.z;
    }
}

TEST(Bounds, EncapsulateGrowsOnlyWhereNeeded) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b, Bounds({0, 0, 0}, {2, 2, 2}));
    // Only the maximum x and the minimum z move, because y = 0 is already inside.
    b.Encapsulate(Vector3(3, 0, -2));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -2));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    // This box spans 4 to 6 in y, so the top rises to 6 while the other faces stay.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 2, 1}));
    EXPECT_EQ(b.Max(), Vector3(3, 6, 1));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -2));
    // The amount is added to the full size, so each face moves out by half of it, 1.
    b.Expand(2);
    EXPECT_EQ(b.Min(), Vector3(-2, -2, -3));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(4, 0, 0));
    // The nearest point is (4, 0, 0), 6 away, and 6 squared is 36.
    EXPECT_FLOAT_EQ(b.SqrDistance({10, 0, 0}), 36.0f);
}

} // namespace
} // namespace Engine
