// The sliding door.
#include "track/gates/gate.h"

#include "platform/engine/core/random.h"
#include "platform/tween/tweens.h"

namespace Core::TrackObjects {

// Slides two doors between two points without end and lets a second component hide the solid one.
// Start puts both doors on the left point and starts a routine, which waits once and then gives
// each door its own looping tween. The switch to the transparent look only deactivates objects and
// leaves the other door's tween alone.
const Reflect::Registrar Gate::_registration = Reflect::Class<Gate>("Core::TrackObjects::Gate")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("_gateDoor", &Gate::_gateDoor)
                                                   .Field("_gateDoorTransparent", &Gate::_gateDoorTransparent)
                                                   .Field("_doorPost", &Gate::_doorPost)
                                                   .Field("_leftPoint", &Gate::_leftPoint)
                                                   .Field("_rightPoint", &Gate::_rightPoint)
                                                   .Field("_timeMoving", &Gate::_timeMoving)
                                                   .Field("_delayBetweenMoving", &Gate::_delayBetweenMoving);

const Reflect::Registrar GateMetalCollisionHandler::_registration =
    Reflect::Class<GateMetalCollisionHandler>("Core::TrackObjects::GateMetalCollisionHandler")
        .Base<Engine::Behaviour>()
        .Field("_gate", &GateMetalCollisionHandler::_gate);

void Gate::Start() {
    // Slide reads both points without a test of its own, so this check must stay ahead of the
    // routine.
    if (!_leftPoint || !_rightPoint)
        return;
    for (Engine::SceneObject* door : {_gateDoor.Get(), _gateDoorTransparent.Get()})
        if (door)
            door->GetTransform()->SetPosition(_leftPoint->Position());
    StartRoutine(StartMoving());
}

Engine::Routine Gate::StartMoving() {
    // The random wait puts gates that start together out of step. It is drawn once per gate,
    // before the loop, so the two doors of one gate still move as a pair.
    co_await Engine::WaitSeconds{Engine::Random::Range(0.0f, 1.0f)};
    for (Engine::SceneObject* door : {_gateDoor.Get(), _gateDoorTransparent.Get()})
        if (door)
            Slide(door->GetTransform());
}

void Gate::Slide(Engine::Transform* door) {
    // With the defaults a loop is 2 s across, 0.5 s of rest, 2 s back and 0.5 s of rest, 5 s in
    // all. It ends on the left point, where it began, so the repeat shows no jump. Both positions
    // are read once here: moving the points later does not change the path.
    Tween::Tweens::NewSequence()
        .Append(Tween::Tweens::Move(door, _rightPoint->Position(), _timeMoving).SetEase(Tween::Ease::Linear))
        .AppendInterval(_delayBetweenMoving)
        .Append(Tween::Tweens::Move(door, _leftPoint->Position(), _timeMoving).SetEase(Tween::Ease::Linear))
        .AppendInterval(_delayBetweenMoving)
        .SetLoops(-1)
        .SetTarget(door);
}

void Gate::EnableTransparentGate() {
    if (_gateDoor)
        _gateDoor->SetActive(false);
    if (_doorPost)
        _doorPost->SetActive(false);
}

void GateMetalCollisionHandler::SwitchTransparentGate() {
    if (_gate)
        _gate->EnableTransparentGate();
    GetSceneObject()->SetActive(false);
}

} // namespace Core::TrackObjects
