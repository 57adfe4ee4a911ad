// Records the build index of the bootstrap scene for scenes that must not start without it; no run-time behaviour.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Corvane::Bootstrap {

class RequireBootstrap final : public Engine::Behaviour {
public:
    int BootstrapSceneIndex() const { return _bootstrapSceneIndex; }

private:
    static const Reflect::Registrar _registration;

    int _bootstrapSceneIndex = 0;
};

} // namespace Corvane::Bootstrap
