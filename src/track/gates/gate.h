// A sliding door across the track: the solid door and its transparent twin move back and forth between two
// points for as long as the gate exists.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

class Gate final : public Engine::Behaviour {
public:
    void Start() override;

    /// Hides the solid door and the door post: the transparent door goes on moving.
    void EnableTransparentGate();

private:
    static const Reflect::Registrar _registration;

    Engine::Routine StartMoving();
    void Slide(Engine::Transform* door);

    Engine::Ref<Engine::SceneObject> _gateDoor;
    Engine::Ref<Engine::SceneObject> _gateDoorTransparent;
    Engine::Ref<Engine::SceneObject> _doorPost;
    Engine::Ref<Engine::Transform> _leftPoint;
    Engine::Ref<Engine::Transform> _rightPoint;
    /// Seconds of one crossing.
    float _timeMoving = 2.0f;
    /// Seconds of rest at each end.
    float _delayBetweenMoving = 0.5f;
};

/// On the door's metal: a hit makes the door transparent and switches this part off.
class GateMetalCollisionHandler final : public Engine::Behaviour {
public:
    void SwitchTransparentGate();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Gate> _gate;
};

} // namespace Core::TrackObjects
