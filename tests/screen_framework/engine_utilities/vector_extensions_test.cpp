// Tests of the vector extensions: components out, partial replacement, ground-plane distances.
#include <gtest/gtest.h>

#include "screen_framework/engine_utilities/vector_extensions.h"

namespace {

using Corvane::EngineUtilities::VectorExtensions;
using Engine::Vector2;
using Engine::Vector3;

// Results go out through references, so the same x and y are reused and must be overwritten by the
// Vector2 overload.
TEST(VectorExtensions, DeconstructHandsOutEveryComponent) {
    float x = 0, y = 0, z = 0;
    VectorExtensions::Deconstruct(Vector3(1, -2, 3.5f), x, y, z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, -2);
    EXPECT_EQ(z, 3.5f);
    VectorExtensions::Deconstruct(Vector2(7, 8), x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST(VectorExtensions, WithReplacesOnlyTheGivenComponents) {
    const Vector3 v(1, 2, 3);
    struct Case {
        std::optional<float> x, y, z;
        Vector3 expected;
    };
    // An empty optional keeps the component, while a given 0 replaces it: {0, {}, -1} turns (1, 2,
    // 3) into (0, 2, -1).
    const Case cases[] = {
        {{}, {}, {}, {1, 2, 3}}, {9, {}, {}, {9, 2, 3}},  {{}, 9, {}, {1, 9, 3}},
        {{}, {}, 9, {1, 2, 9}},  {0, {}, -1, {0, 2, -1}}, {4, 5, 6, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        Vector3 r = VectorExtensions::With(v, c.x, c.y, c.z);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.z, c.expected.z);
    }
    Vector2 w = VectorExtensions::With(Vector2(1, 2), {}, 0.0f);
    EXPECT_EQ(w.x, 1);
    EXPECT_EQ(w.y, 0);
    // Trailing components may be left out of the call, which keeps them as an empty optional does.
    w = VectorExtensions::With(Vector2(1, 2), 5.0f);
    EXPECT_EQ(w.x, 5);
    EXPECT_EQ(w.y, 2);
}

TEST(VectorExtensions, GroundDistancesIgnoreHeight) {
    // Only x and z count: 3² + 4² = 25, whose root is 5. The height difference of 7 would add 49
    // if it were included.
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({0, 5, 0}, {3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistanceXZ({0, 5, 0}, {3, -2, 4}), 25.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({1, 0, 1}, {1, 100, 1}), 0.0f);
    // Negative differences are squared away: 2² + (-4)² = 20.
    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistanceXZ({-1, 0, 2}, {1, 0, -2}), 20.0f);
}

} // namespace
