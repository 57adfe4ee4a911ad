// The settings' vibration button: a press turns vibration off or on; the "off" stroke shows while it is off.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace Core::UI {

class VibrationSwitchButton final : public Engine::Behaviour {
public:
    void Awake() override;
    void SwitchVibration();

private:
    static const Reflect::Registrar _registration;

    void ShowState();

    Engine::Ref<Engine::SceneObject> _iconBlockStick;
};

} // namespace Core::UI
