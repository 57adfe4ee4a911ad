// Seedable random numbers for gameplay: ranges, unit values and points in the unit sphere and circle.
#pragma once

#include <cstdint>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

/// One game-wide xorshift128 generator. For a given seed every platform yields the same sequence: the
/// generator and the reductions below use only integer arithmetic, exact conversions and correctly
/// rounded division and square root. Not thread-safe: used from the game thread only.
/// Until InitState or SetState is called the generator starts from an unpredictable seed.
class Random {
public:
    struct State {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t z = 0;
        std::uint32_t w = 0;

        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    /// An all-zero state (which would only ever yield zeros) is replaced by the state of seed 0.
    static void SetState(State state);

    /// The next raw 32 bits of the generator.
    static std::uint32_t NextUInt();
    /// In [minInclusive, maxExclusive), uniformly; minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    /// Between min and max, both included; the ends may be given in either order.
    static float Range(float min, float max);
    /// In [0, 1], both ends included.
    static float Value();
    /// Uniform in the ball of radius 1 (magnitude <= 1).
    static Vector3 InsideUnitSphere();
    /// Uniform on the sphere of radius 1.
    static Vector3 OnUnitSphere();
    /// Uniform in the disc of radius 1 (magnitude <= 1).
    static Vector2 InsideUnitCircle();
};

} // namespace Engine
