// Curve evaluation and key editing.
#include "platform/engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/reflect/registration.h"

namespace Engine {
namespace {

// Samples a curve through timed keys and edits those keys. `Evaluate` brings the time into the
// range of the keys by the wrap modes, finds the segment by binary search and blends its two keys
// with a cubic Hermite polynomial. The searches need the keys in ascending time: the constructor
// sorts them, and `AddKey` and `MoveKey` insert at the right place. Code that writes `keys`
// directly must keep that order itself.
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

const Reflect::Registrar wrapMode = Reflect::Class<WrapMode>("Engine::WrapMode")
                                        .Value("Clamp", WrapMode::Clamp)
                                        .Value("Loop", WrapMode::Loop)
                                        .Value("PingPong", WrapMode::PingPong);
const Reflect::Registrar keyframe = Reflect::Class<Keyframe>("Engine::Keyframe")
                                        .Field("time", &Keyframe::time)
                                        .Field("value", &Keyframe::value)
                                        .Field("inTangent", &Keyframe::inTangent)
                                        .Field("outTangent", &Keyframe::outTangent);
const Reflect::Registrar curve = Reflect::Class<AnimationCurve>("Engine::AnimationCurve")
                                     .Field("keys", &AnimationCurve::keys)
                                     .Field("preWrapMode", &AnimationCurve::preWrapMode)
                                     .Field("postWrapMode", &AnimationCurve::postWrapMode);

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes)
    : AnimationCurve(std::vector<Keyframe>(keyframes)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    // Stable, so keys with equal times keep the order given. Such a pair makes a jump: the curve
    // runs up to the first and takes the last one's value from that time on.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

// Needs at least one key and a length above zero, which `Evaluate` checks first. With keys from 1
// to 3, time 3.5 becomes 1.5 when looping and 2.5 when ping-ponging.
float AnimationCurve::WrapTime(float time, WrapMode mode) const {
    float start = keys.front().time, length = keys.back().time - start;
    if (mode == WrapMode::Loop)
        return start + Mathf::Repeat(time - start, length);
    return start + Mathf::PingPong(time - start, length);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (keys.size() == 1)
        return keys.front().value;
    float length = keys.back().time - keys.front().time;
    if (time < keys.front().time) {
        // Keys that all share one time leave no range to wrap into, so the end value is used
        // whatever the mode.
        if (preWrapMode == WrapMode::Clamp || !(length > 0.0f))
            return keys.front().value;
        time = WrapTime(time, preWrapMode);
    } else if (time > keys.back().time) {
        if (postWrapMode == WrapMode::Clamp || !(length > 0.0f))
            return keys.back().value;
        time = WrapTime(time, postWrapMode);
    }

    // The segment [k0, k1) holding the time; k1 is the first key strictly later, so k1.time > k0.time.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.begin())
        return keys.front().value;
    // No key is later than the time: it is exactly the last key's time, or it is NaN, which fails
    // every comparison.
    if (next == keys.end())
        return keys.back().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // An infinite tangent on either side makes a step that holds k0's value until k1. It must be
    // caught before the blend, where infinity times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;

    float dt = k1.time - k0.time;
    // Runs from 0 up to 1 across the segment. Tangents are slopes per unit of time, so the blend
    // multiplies them by dt to match.
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Weight of the value change. With flat tangents and values 0 to 10, s = 0.25 gives 0.15625,
    // so 1.5625, and s = 0.5 gives 5.
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h10 = s3 - 2.0f * s2 + s;
    float h11 = s3 - s2;
    // Written from v0 so that the segment start gives the key's value exactly.
    return k0.value + h01 * (k1.value - k0.value) + h10 * k0.outTangent * dt + h11 * k1.inTangent * dt;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    // The search returns the first key not earlier than the new one, so checking that one is
    // enough to find a duplicate time. The curve is then left unchanged.
    if (at != keys.end() && at->time == key.time)
        return -1;
    auto inserted = keys.insert(at, key); // before begin(): the insertion may reallocate
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length())
        return -1;
    // Checked before the erase, so a refused move loses no key.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys[i].time == key.time)
            return -1;
    keys.erase(keys.begin() + index);
    // The key may land at another index: with times 0, 1 and 2, moving key 0 to time 1.5 returns
    // 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length())
        keys.erase(keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key gives `valueStart` everywhere.
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both tangents on both keys, so the line holds whichever key comes first in time.
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // As in `Linear`, equal times leave one key and `valueEnd` is dropped.
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

} // namespace Engine
