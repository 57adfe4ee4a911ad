// A start-up step that only waits.
#pragma once

#include "startup/initialization_step_base.h"

namespace Corvane::Bootstrap {

class FakeInitializationStep final : public InitializationStepBase {
public:
    Engine::Routine Process() override;

private:
    static const Reflect::Registrar _registration;

    /// Scaled game seconds.
    float _duration = 1.0f;
};

} // namespace Corvane::Bootstrap
