// The scene loader step.
#include "startup/scene_loader_initialization_step.h"

#include "platform/engine/core/scene_manager.h"

namespace Corvane::Bootstrap {

// Registers the step and its build index, and implements it as a routine that issues one scene
// load request.
const Reflect::Registrar SceneLoaderInitializationStep::_registration =
    Reflect::Class<SceneLoaderInitializationStep>("Corvane::Bootstrap::SceneLoaderInitializationStep")
        .Base<InitializationStepBase>()
        .Field("_sceneBuildIndex", &SceneLoaderInitializationStep::_sceneBuildIndex);

Engine::Routine SceneLoaderInitializationStep::Process() {
    Engine::SceneManager::LoadScene(_sceneBuildIndex);
    // This statement makes the function a coroutine, so no Engine::Routine has to be returned by
    // hand.
    co_return;
}

} // namespace Corvane::Bootstrap
