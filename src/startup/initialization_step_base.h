// The scene component every start-up step derives from.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "startup/i_initialization_step.h"

namespace Corvane::Bootstrap {

class InitializationStepBase : public Engine::Behaviour, public IInitializationStep {
public:
    /// The name of the step's scene object.
    std::string GetDescription() const override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Bootstrap
