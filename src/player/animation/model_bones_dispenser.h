// The model's root bone and extra attachment bones, authored for whatever hangs things on the model.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"

namespace Core::Player::Animation {

class ModelBonesDispenser final : public Engine::Behaviour {
public:
    Engine::Transform* Root() const { return _rootElement.Get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& AdditionElements() const { return _additionalElements; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _rootElement;
    std::vector<Engine::Ref<Engine::Transform>> _additionalElements;
};

} // namespace Core::Player::Animation
