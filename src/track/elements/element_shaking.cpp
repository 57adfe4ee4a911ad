// The element wobble.
#include "track/elements/element_shaking.h"

#include "platform/engine/core/random.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

// Rolls an object about z by sampling a serialized curve every frame. Awake shifts the clock
// `_time` by a random phase, and Update reads the curve at that clock before moving it on.
const Reflect::Registrar ElementShaking::_registration =
    Reflect::Class<ElementShaking>("Core::TrackObjects::ElementShaking")
        .Base<Engine::Behaviour>()
        .Field("_shakingFunction", &ElementShaking::_shakingFunction)
        .Field("_speed", &ElementShaking::_speed)
        .Field("_amplitude", &ElementShaking::_amplitude)
        .Field("_asyncDegree", &ElementShaking::_asyncDegree);

void ElementShaking::Awake() {
    _phase = Engine::Random::Range(1.0f, _asyncDegree);
    _time += _phase;
}

void ElementShaking::Update() {
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 euler = transform->EulerAngles();
    // Only z is replaced; x and y go back as read. At the default amplitude of 0.4, a curve value
    // of 0.5 gives 0.2 degrees.
    transform->SetEulerAngles(Engine::Vector3(euler.x, euler.y, _amplitude * _shakingFunction.Evaluate(_time)));
    _time += Engine::Time::DeltaTime() * _speed;
}

} // namespace Core::TrackObjects
