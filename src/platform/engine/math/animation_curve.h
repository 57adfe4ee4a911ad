// Authored curves: keyframes joined by cubic Hermite segments, with wrap modes outside the keyed range.
#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// How a curve continues before its first key or after its last.
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes in value per unit of time on each side of the key; an infinite slope holds the earlier key's value
    /// over the whole segment (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    /// Sorted by time; code that fills it directly (a data loader) must keep it so.
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (keys with equal times keep their order).
    AnimationCurve(std::initializer_list<Keyframe> keyframes);
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    /// 0 for an empty curve, the key's value for a single key.
    float Evaluate(float time) const;

    /// Returns the key's index, or -1 (and adds nothing) when a key already sits at that time.
    int AddKey(Keyframe key);
    /// Flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at `index` and re-sorts; returns its new index, or -1 (changing nothing) when the index is
    /// out of range or another key sits at the new time.
    int MoveKey(int index, Keyframe key);
    /// Out-of-range indices are ignored.
    void RemoveKey(int index);
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The number of keys.
    int Length() const { return static_cast<int>(keys.size()); }

    /// A straight line through both points; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// Flat at both ends, S-shaped between; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    /// Loop or ping-pong only, over a range of positive length.
    float WrapTime(float time, WrapMode mode) const;
};

} // namespace Engine
