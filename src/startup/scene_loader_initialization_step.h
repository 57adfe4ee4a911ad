// The last start-up step: asks for the game scene and ends at once; the switch happens at the end of the frame.
#pragma once

#include "startup/initialization_step_base.h"

namespace Corvane::Bootstrap {

class SceneLoaderInitializationStep final : public InitializationStepBase {
public:
    Engine::Routine Process() override;

private:
    static const Reflect::Registrar _registration;

    int _sceneBuildIndex = 1;
};

} // namespace Corvane::Bootstrap
