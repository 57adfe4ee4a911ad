// Rects: half-open containment, strict overlap, inverted rects, edge setters.
#include <gtest/gtest.h>

#include "platform/engine/math/rect.h"

namespace Engine {
namespace {

// Checks rectangles built from a corner and a signed size. Lower edges belong to a rectangle and
// upper edges do not, so rectangles that merely share an edge are apart. Negative sizes count as
// an area once the caller passes true, and the last test runs one rectangle through a chain of
// setters, where each check relies on the calls before it.
TEST(Rect, ContainsMinimumEdgesButNotMaximumEdges) {
    Rect r{1, 2, 4, 3}; // x in [1, 5), y in [2, 5)
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 2}, true},  {{3, 3.5f}, true},    {{4.999f, 4.999f}, true}, {{5, 3}, false},     {{3, 5}, false},
        {{5, 5}, false}, {{0.999f, 3}, false}, {{3, 1.999f}, false},     {{1, 4.999f}, true}, {{-3, -3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_TRUE(r.Contains(Vector3(3, 3, 100)));
}

TEST(Rect, InvertedRectContainsOnlyWhenAllowed) {
    Rect inverted{5, 5, -4, -3}; // covers x in [1, 5), y in [2, 5) once normalized
    EXPECT_FALSE(inverted.Contains(Vector2(3, 3)));
    EXPECT_TRUE(inverted.Contains(Vector2(3, 3), true));
    EXPECT_EQ(inverted.Normalized(), Rect(1, 2, 4, 3));
    // Normalized, the two share x from 1 to 2 and y from 2 to 3.
    EXPECT_TRUE(inverted.Overlaps(Rect(0, 0, 2, 3), true));
    EXPECT_FALSE(inverted.Overlaps(Rect(0, 0, 2, 3)));
}

TEST(Rect, TouchingRectsDoNotOverlap) {
    Rect r{0, 0, 2, 2};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{1, 1, 2, 2}, true},       {{2, 0, 1, 2}, false},  {{0, 2, 2, 1}, false},        {{-1, -1, 1, 1}, false},
        {{0.5f, 0.5f, 1, 1}, true}, {{-1, -1, 4, 4}, true}, {{1.99f, 1.99f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Asked from the other side too, since overlap has to be symmetric.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
    }
}

TEST(Rect, MinMaxAndEdgeSettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(-1, 2, 3, 8);
    EXPECT_EQ(r, Rect(-1, 2, 4, 6));
    EXPECT_EQ(r.Center(), Vector2(1, 5));
    // Moving one edge changes the size: x runs from 0 to the old 3, so the width drops from 4 to
    // 3.
    r.SetXMin(0);
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 3, 8));
    // Unlike the edge setters, this moves the rectangle and keeps its 3 by 8 size.
    r.SetCenter({0, 0});
    EXPECT_EQ(r.Min(), Vector2(-1.5f, -4));
    EXPECT_EQ(r.Size(), Vector2(3, 8));
    // x = 0 is halfway between -1.5 and 1.5; y = 100 lies past the top edge at 4 and is clamped to
    // 1.
    EXPECT_EQ(r.PointToNormalized({0, 100}), Vector2(0.5f, 1));
    EXPECT_EQ(r.NormalizedToPoint({1, 0.5f}), Vector2(1.5f, 0));
}

} // namespace
} // namespace Engine
