// The point that advances along the track's chain of spline sections, and the fall onto a section's lower path.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/spline/spline_path.h"

namespace Core::Player::Motion {

class SplineMotionDetector final : public Engine::Behaviour {
public:
    /// One section of the track, authored in the level.
    class SplineSection {
    public:
        Engine::Ref<Spline::SplinePath> SplineMain;
        /// The lower path taken once a fall collider was touched in this section.
        Engine::Ref<Spline::SplinePath> SplineExtra;
        bool IsFall = false;

        /// `SplineExtra` after a fall, else `SplineMain`; null when that spline is missing.
        Spline::SplinePath* CurrentSpline() const { return IsFall ? SplineExtra.Get() : SplineMain.Get(); }

    private:
        static const Reflect::Registrar _registration;
    };

    /// The track, in running order.
    std::vector<SplineSection> Splines;
    /// Distance per second along the current section; written by the straight mover.
    float Speed = 0.0f;
    /// Mirrors the motion controller's jump flag: while set, a fall does not change the root's height.
    bool isJumping = false;

    /// Advances by one frame and samples the track. True when a fall section snapped the root's height this
    /// frame (steering is then skipped). Past the last section nothing is sampled and the last sample stays.
    bool Detect();
    /// Switches the current section to its extra spline; a section without one keeps its main path.
    void Fall();

    Engine::Vector3 Location() const { return _location; }
    Engine::Quaternion Rotation() const { return _rotation; }
    int SplineNumber() const { return _splineNumber; }
    /// Distance travelled along the current section.
    float Rate() const { return _rate; }
    /// Distance travelled along the whole track: the finished sections' lengths plus `Rate()`.
    float TrackDistance() const { return _finishedLength + _rate; }

    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    float _fallSpeed = 200.0f;
    float _minDeltaYForFall = 0.2f;
    float _rate = 0.0f;
    int _splineNumber = 0;
    Engine::Vector3 _location;
    Engine::Quaternion _rotation;
    /// Fall blend in [0, 1], from the root's height towards the extra spline's.
    float _delta = 0.0f;
    float _finishedLength = 0.0f;
    bool _sampled = false;
};

} // namespace Core::Player::Motion
