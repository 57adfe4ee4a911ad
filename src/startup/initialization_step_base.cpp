// Start-up steps.
#include "startup/initialization_step_base.h"

#include "platform/engine/core/scene_object.h"

namespace Corvane::Bootstrap {

namespace {
// Registers the step interface and its scene component base with reflection, and gives steps a
// default description taken from the object they sit on.
[[maybe_unused]] const Reflect::Registrar interfaceRegistration =
    Reflect::Class<IInitializationStep>("Corvane::Bootstrap::IInitializationStep");
}

const Reflect::Registrar InitializationStepBase::_registration =
    Reflect::Class<InitializationStepBase>("Corvane::Bootstrap::InitializationStepBase")
        .Base<Engine::Behaviour>()
        .Base<IInitializationStep>();

std::string InitializationStepBase::GetDescription() const {
    // Without a scene object the component's own name is used, so the null result is not
    // dereferenced.
    return GetSceneObject() ? GetSceneObject()->GetName() : GetName();
}

} // namespace Corvane::Bootstrap
