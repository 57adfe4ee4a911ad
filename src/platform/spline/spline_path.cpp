// The spline component: world-space Bézier segments and an arc-length table integrated per step.
#include "platform/spline/spline_path.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/transform.h"

namespace Spline {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Turns a list of nodes into world-space cubic segments and answers queries by distance along
// them. Refresh caches the segments with a table of cumulative arc lengths, holding this many
// entries per segment after a leading zero. Length and Sample both call it first, so edits to
// nodes or transform need no notification. Sample searches the table for the step holding the
// distance, refines the curve parameter inside it and hands that to SampleSegment for the position
// and rotation.
constexpr int Steps = 32;

Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The derivative is taken by t, so its magnitude is the speed in world units per unit of t, which
// ArcLength integrates and Sample divides by.
Vector3 Derivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

/// Five-point Gauss-Legendre integral of the speed over [a, b].
float ArcLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float a, float b) {
    static constexpr double Nodes[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                       0.9061798459386640};
    static constexpr double Weights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                         0.2369268850561891};
    // The nodes lie in [-1, 1], so they are scaled by `half` and shifted by `mid`: for a = 0 and b
    // = 1/32 both are 1/64. The weights sum to 2, which is why the sum is multiplied by `half` at
    // the end.
    const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i)
        sum += Weights[i] * Derivative(p0, p1, p2, p3, static_cast<float>(mid + half * Nodes[i])).Magnitude();
    return static_cast<float>(sum * half);
}

} // namespace

const Reflect::Registrar Node::_registration = Reflect::Class<Node>("Spline::Node")
                                                   .Field("position", &Node::position)
                                                   .Field("direction", &Node::direction)
                                                   .Field("up", &Node::up);

const Reflect::Registrar SplinePath::_registration =
    Reflect::Class<SplinePath>("Spline::SplinePath").Base<Engine::Component>().Field("_nodes", &SplinePath::_nodes);

void SplinePath::Refresh() const {
    const Engine::Transform* t = GetTransform();
    const Vector3 position = t ? t->Position() : Vector3::Zero();
    const Quaternion rotation = t ? t->Rotation() : Quaternion::Identity();
    const Vector3 scale = t ? t->LossyScale() : Vector3::One();
    // Position and scale are compared without tolerance, so a small move still rebuilds the table.
    // `_built` forces the first build, when an empty node list would already match.
    if (_built && _builtNodes == _nodes && _builtPosition.x == position.x && _builtPosition.y == position.y &&
        _builtPosition.z == position.z && Quaternion::Dot(_builtRotation, rotation) == 1.0f &&
        _builtScale.x == scale.x && _builtScale.y == scale.y && _builtScale.z == scale.z)
        return;
    _built = true;
    _builtNodes = _nodes;
    _builtPosition = position;
    _builtRotation = rotation;
    _builtScale = scale;

    auto toWorld = [&](Vector3 p) { return t ? t->TransformPoint(p) : p; };
    auto upToWorld = [&](Vector3 d) { return t ? t->TransformDirection(d) : d; };
    _segments.clear();
    // The leading zero stays even when there are no segments, so Length can read the last entry
    // and return 0.
    _distances.assign(1, 0.0f);
    // Written as `i + 1 < size` because `size - 1` would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < _nodes.size(); ++i) {
        const Node& a = _nodes[i];
        const Node& b = _nodes[i + 1];
        // The arriving handle is mirrored in local space before the transform: position (4, 0, 0)
        // with direction (5, 0, 0) gives (3, 0, 0).
        Segment s{toWorld(a.position), toWorld(a.direction), toWorld(b.position * 2.0f - b.direction),
                  toWorld(b.position), upToWorld(a.up),      upToWorld(b.up)};
        _segments.push_back(s);
        for (int k = 0; k < Steps; ++k) {
            const float from = static_cast<float>(k) / Steps, to = static_cast<float>(k + 1) / Steps;
            // Neighbouring segments share their boundary entry, so two segments give 65 entries,
            // with entry 32 ending the first and starting the second.
            _distances.push_back(_distances.back() + ArcLength(s.p0, s.p1, s.p2, s.p3, from, to));
        }
    }
}

float SplinePath::Length() const {
    Refresh();
    return _distances.back();
}

SplineSample SplinePath::SampleSegment(const Segment& s, float t) const {
    Vector3 forward = Derivative(s.p0, s.p1, s.p2, s.p3, t);
    // A handle on its node gives a zero derivative at that end; the chord is the direction there.
    if (forward.SqrMagnitude() < 1e-12f)
        forward = s.p3 - s.p0;
    // Opposite up vectors cancel halfway, as (0, 1, 0) and (0, -1, 0) do at t = 0.5, and a zero
    // vector cannot orient the rotation.
    Vector3 up = Vector3::LerpUnclamped(s.up0, s.up1, t);
    if (up.SqrMagnitude() < 1e-12f)
        up = Vector3::Up();
    return {Point(s.p0, s.p1, s.p2, s.p3, t), Quaternion::LookRotation(forward, up)};
}

SplineSample SplinePath::Sample(float distance) const {
    Refresh();
    // With fewer than two nodes the distance is ignored: the result is the single node, or the
    // local origin, with the object's own rotation.
    if (_segments.empty()) {
        const Engine::Transform* t = GetTransform();
        Vector3 location = _nodes.empty() ? Vector3::Zero() : _nodes.front().position;
        if (t)
            return {t->TransformPoint(location), t->Rotation()};
        return {location, Quaternion::Identity()};
    }
    const float length = _distances.back();
    // NaN is replaced first because clamp would pass it through.
    const float d = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, length);
    // The last step whose start is at or before d.
    auto it = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, d);
    // The search leaves out the first and last entries, so `step + 1` is always a valid index.
    // With 33 entries, d equal to the full length gives step 31, not 32.
    const std::size_t step = static_cast<std::size_t>(it - _distances.begin()) - 1;
    const float from = _distances[step], to = _distances[step + 1];
    // A step of zero length, as when nodes and handles coincide, would otherwise divide by zero.
    const float within = to > from ? (d - from) / (to - from) : 0.0f;
    // Step 40 is segment 1, local step 8, so `stepStart` is 0.25; with `within` at 0.5 the first
    // guess for t is 0.265625.
    const std::size_t segment = step / Steps;
    const Segment& s = _segments[segment];
    const float stepStart = static_cast<float>(step % Steps) / Steps;
    float t = stepStart + within / Steps;
    // The linear guess inside a step is off where the speed changes; two Newton steps on the arc length fix it.
    for (int i = 0; i < 2; ++i) {
        const float speed = Derivative(s.p0, s.p1, s.p2, s.p3, t).Magnitude();
        // Near a standstill the division below would throw t far off, so the current guess is
        // kept.
        if (speed < 1e-6f)
            break;
        t -= (ArcLength(s.p0, s.p1, s.p2, s.p3, stepStart, t) - (d - from)) / speed;
        // Staying inside the table step keeps a Newton overshoot from leaving the interval that
        // `from` and `to` bracket.
        t = std::clamp(t, stepStart, stepStart + 1.0f / Steps);
    }
    return SampleSegment(s, t);
}

void SplinePath::Evaluate(float distance, Vector3& location, Quaternion& rotation) const {
    const SplineSample s = Sample(distance);
    location = s.location;
    rotation = s.rotation;
}

} // namespace Spline
