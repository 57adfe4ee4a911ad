// The tracking-consent window of the bootstrap scene; this platform has no such prompt, so it does nothing.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "startup/scene_loader_initialization_step.h"

class ATTWindow final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Corvane::Bootstrap::SceneLoaderInitializationStep> sceneLoaderInitializationStep;
};
