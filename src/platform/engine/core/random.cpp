// Seedable random numbers: Marsaglia's xorshift128 and the reductions built on it.
#include "platform/engine/core/random.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

struct Generator {
    bool seeded = false;
    Random::State state;
};

Generator& Get() {
    static Generator generator;
    return generator;
}

Random::State StateForSeed(std::uint32_t seed) {
    // The Mersenne Twister's initialisation step spreads the seed over the four words; y is never 0
    // when x is 0, so the state is never all zero.
    Random::State s;
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    Generator& generator = Get();
    if (!generator.seeded) {
        std::random_device device;
        generator.state = StateForSeed(device());
        generator.seeded = true;
    }
    return generator.state;
}

/// A signed 24-bit coordinate in [-2^23, 2^23); divided by 2^23 it lies in [-1, 1) exactly.
std::int64_t Coordinate() {
    return static_cast<std::int64_t>(Random::NextUInt() >> 8) - (1 << 23);
}

constexpr std::int64_t UnitSquared = std::int64_t{1} << 46;
constexpr float CoordinateScale = 1.0f / static_cast<float>(1 << 23);

} // namespace

void Random::InitState(int seed) {
    Get().state = StateForSeed(static_cast<std::uint32_t>(seed));
    Get().seeded = true;
}

Random::State Random::GetState() {
    return Current();
}

void Random::SetState(State state) {
    Get().state = state == State{} ? StateForSeed(0) : state;
    Get().seeded = true;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^32 mod span are rejected so that every result is equally likely.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r;
    do
        r = NextUInt();
    while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::Range(float min, float max) {
    float t = Value();
    // Written with explicit fused steps so no compiler contraction can change the rounding per platform;
    // t = 0 and t = 1 give the ends exactly, and without overflow for ends of opposite sign.
    float r = std::fma(t, max, std::fma(-t, min, min));
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

float Random::Value() {
    // 23 bits over 2^23 - 1: every result is exact and both 0 and 1 occur.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        std::int64_t x = Coordinate(), y = Coordinate(), z = Coordinate();
        if (x * x + y * y + z * z <= UnitSquared)
            return {static_cast<float>(x) * CoordinateScale, static_cast<float>(y) * CoordinateScale,
                    static_cast<float>(z) * CoordinateScale};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        std::int64_t x = Coordinate(), y = Coordinate(), z = Coordinate();
        std::int64_t sq = x * x + y * y + z * z;
        // Points very near the centre are dropped: their direction would carry little precision.
        if (sq <= UnitSquared && sq >= (UnitSquared >> 8)) {
            double length = std::sqrt(static_cast<double>(sq));
            return {static_cast<float>(static_cast<double>(x) / length),
                    static_cast<float>(static_cast<double>(y) / length),
                    static_cast<float>(static_cast<double>(z) / length)};
        }
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        std::int64_t x = Coordinate(), y = Coordinate();
        if (x * x + y * y <= UnitSquared)
            return {static_cast<float>(x) * CoordinateScale, static_cast<float>(y) * CoordinateScale};
    }
}

} // namespace Engine
