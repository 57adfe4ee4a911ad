// Objects kept across scene loads.
#include "startup/dont_destroy_on_load_component.h"

#include "platform/engine/core/scene_manager.h"

namespace Corvane::Bootstrap {

// On waking, the component hands over the scene object it sits on, not just itself, so the
// object's other components are kept along with it.
const Reflect::Registrar DontDestroyOnLoadComponent::_registration =
    Reflect::Class<DontDestroyOnLoadComponent>("Corvane::Bootstrap::DontDestroyOnLoadComponent")
        .Base<Engine::Behaviour>();

void DontDestroyOnLoadComponent::Awake() {
    Engine::SceneManager::DontDestroyOnLoad(GetSceneObject());
}

} // namespace Corvane::Bootstrap
