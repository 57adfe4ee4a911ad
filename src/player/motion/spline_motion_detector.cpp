// Advancing along the track.
#include "player/motion/spline_motion_detector.h"

#include <cmath>
#include <string>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Motion {

// Runs a point along a chain of splines and keeps its latest position and rotation as the sample.
// Detect adds Speed times the frame time to _rate, steps to the next section when the current
// spline is used up, then samples the spline that section has selected. Fall changes that
// selection to the extra spline, after which Detect blends the height from the root's own towards
// the spline's and may write it to the root. Speed and isJumping are set from outside and read
// during Detect.
const Reflect::Registrar SplineMotionDetector::SplineSection::_registration =
    Reflect::Class<SplineSection>("Core::Player::Motion::SplineMotionDetector::SplineSection")
        .Field("SplineMain", &SplineSection::SplineMain)
        .Field("SplineExtra", &SplineSection::SplineExtra)
        .Field("IsFall", &SplineSection::IsFall);

const Reflect::Registrar SplineMotionDetector::_registration =
    Reflect::Class<SplineMotionDetector>("Core::Player::Motion::SplineMotionDetector")
        .Base<Engine::Behaviour>()
        .Field("Splines", &SplineMotionDetector::Splines)
        .Field("_fallSpeed", &SplineMotionDetector::_fallSpeed)
        .Field("_minDeltaYForFall", &SplineMotionDetector::_minDeltaYForFall);

void SplineMotionDetector::Awake() {
    // The root's own placement stands for the sample until the track gives one (the motion controller may
    // have sampled already: its wake-up comes first on the root).
    if (!_sampled) {
        _location = GetTransform()->Position();
        _rotation = GetTransform()->Rotation();
    }
    if (Splines.empty())
        Engine::Debug::LogWarning("SplineMotionDetector: the track has no sections; the creature only runs straight",
                                  this);
    for (std::size_t i = 0; i < Splines.size(); ++i) {
        const SplineSection& section = Splines[i];
        if (!section.SplineMain)
            Engine::Debug::LogWarning(
                "SplineMotionDetector: section " + std::to_string(i) + " has no main spline; it is passed over", this);
        // A spline builds its distance table on first use; building them all now keeps the run itself free of
        // allocations.
        for (const Spline::SplinePath* spline : {section.SplineMain.Get(), section.SplineExtra.Get()})
            if (spline)
                (void)spline->Length();
    }
}

bool SplineMotionDetector::Detect() {
    const int count = static_cast<int>(Splines.size());
    if (_splineNumber >= count)
        return false;
    const float frameTime = Engine::Time::DeltaTime();
    _rate += frameTime * Speed;
    const Spline::SplinePath* current = Splines[static_cast<std::size_t>(_splineNumber)].CurrentSpline();
    const float length = current ? current->Length() : 0.0f;
    // At most one section is finished per frame. With length 10 and _rate reaching 10.2, the
    // finished total grows by 10 and TrackDistance reads 10. A missing spline has length 0, so the
    // next call steps past it.
    if (_rate >= length) {
        // The overshoot is dropped: the next section starts at its beginning.
        _finishedLength += length;
        _rate = 0.0f;
        ++_splineNumber;
    }
    if (_splineNumber >= count)
        return false;
    SplineSection& section = Splines[static_cast<std::size_t>(_splineNumber)];
    Spline::SplinePath* spline = section.CurrentSpline();
    if (!spline)
        return false;
    Engine::Vector3 location;
    // The rotation goes straight into the kept sample, but the position goes to a local first,
    // because a fall still has to replace its height.
    spline->Evaluate(_rate, location, _rotation);
    _sampled = true;
    if (!section.IsFall) {
        _location = location;
        return false;
    }
    Engine::Transform* root = GetTransform();
    Engine::Vector3 rootPosition = root->Position();
    // At the default speed of 200, a frame of 0.004 s adds 0.8 to the blend, and one of 0.005 s or
    // longer completes it at once.
    _delta = Engine::Mathf::Clamp(_delta + _fallSpeed * frameTime, 0.0f, 1.0f);
    // Only the height is blended. With the root at 10, the spline at 4 and _delta at 0.8, the
    // result is 5.2.
    _location = {location.x, Engine::Mathf::Lerp(rootPosition.y, location.y, _delta), location.z};
    // Once the remaining step is below the threshold, the root keeps its height and the result is
    // false.
    if (std::fabs(rootPosition.y - _location.y) < _minDeltaYForFall)
        return false;
    // A jump suppresses only the write to the root; the sample is still updated and the result is
    // still true.
    if (!isJumping) {
        rootPosition.y = _location.y;
        root->SetPosition(rootPosition);
    }
    return true;
}

void SplineMotionDetector::Fall() {
    if (_splineNumber >= static_cast<int>(Splines.size()))
        return;
    SplineSection& section = Splines[static_cast<std::size_t>(_splineNumber)];
    if (!section.SplineExtra)
        return;
    // The blend restarts, but _rate is kept, so the extra spline is sampled from the distance
    // already reached.
    _delta = 0.0f;
    section.IsFall = true;
}

} // namespace Core::Player::Motion
