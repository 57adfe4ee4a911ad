// Scalar helpers that need state or time: smoothing steps and gradient noise.
#include "platform/engine/math/mathf.h"

#include <array>
#include <cstdint>

#include "platform/engine/core/time.h"

namespace Engine {
namespace {

// Lattice hash: a fixed shuffle of 0..255, doubled so that corner lookups never wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
        std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i)
        doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> Permutation = MakePermutation();

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight gradients: the diagonals and the axes.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, Time::DeltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring, integrated with a polynomial fit of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float clampedTarget = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Never pass the target. The velocity is then exactly zero (also for a zero step, where a division would not be).
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, Time::DeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::PerlinNoise(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return 0.5f;
    // Wrap the cell index before converting so that huge coordinates never overflow an int.
    int xi = static_cast<int>(fx - std::floor(fx / 256.0f) * 256.0f) & 255;
    int yi = static_cast<int>(fy - std::floor(fy / 256.0f) * 256.0f) & 255;
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    const auto& p = Permutation;
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float bottom = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.0f, yf), u);
    float top = LerpUnclamped(Gradient(ab, xf, yf - 1.0f), Gradient(bb, xf - 1.0f, yf - 1.0f), u);
    float n = LerpUnclamped(bottom, top, v);
    return Clamp01(0.5f + 0.5f * n);
}

} // namespace Engine
