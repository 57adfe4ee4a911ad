// Marks its scene object to survive scene loads when it wakes.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Corvane::Bootstrap {

class DontDestroyOnLoadComponent final : public Engine::Behaviour {
public:
    void Awake() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Bootstrap
