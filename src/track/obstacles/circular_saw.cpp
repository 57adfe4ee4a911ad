// The saw's slide and spin.
#include "track/obstacles/circular_saw.h"

#include "platform/tween/tweens.h"

namespace Core::TrackObjects {

// Moves a saw with two endless tweens, each started once: one component slides a blade between two
// points, the other turns its own object about z. Neither needs an Update, and they share no
// state.
const Reflect::Registrar CircularSaw::_registration = Reflect::Class<CircularSaw>("Core::TrackObjects::CircularSaw")
                                                          .Base<Engine::Behaviour>()
                                                          .Field("_saw", &CircularSaw::_saw)
                                                          .Field("_startPoint", &CircularSaw::_startPoint)
                                                          .Field("_endPoint", &CircularSaw::_endPoint)
                                                          .Field("_moveSpeed", &CircularSaw::_moveSpeed);

const Reflect::Registrar SawRotation::_registration = Reflect::Class<SawRotation>("Core::TrackObjects::SawRotation")
                                                          .Base<Engine::Behaviour>()
                                                          .Field("_rotationTime", &SawRotation::_rotationTime)
                                                          .Field("_maxRotation", &SawRotation::_maxRotation);

void CircularSaw::Start() {
    Engine::Transform* saw = _saw.Get();
    if (!saw || !_startPoint || !_endPoint)
        return;
    saw->SetPosition(_startPoint->Position());
    // The last argument is a duration, so at the default of 2 a pass takes 2 s. Yoyo plays every
    // second loop backwards, which makes a round trip 4 s.
    Tween::Tweens::Move(saw, _endPoint->Position(), _moveSpeed)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Yoyo);
}

void SawRotation::Start() {
    // Restart jumps back to the start angle after each loop. From 0 with the defaults, the object
    // turns to 180 degrees in 0.5 s and begins at 0 again, which looks unbroken only if its shape
    // repeats every half turn.
    Tween::Tweens::LocalRotate(GetTransform(), Engine::Vector3(0.0f, 0.0f, _maxRotation), _rotationTime,
                               Tween::RotateMode::FastBeyond360)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Restart);
}

} // namespace Core::TrackObjects
