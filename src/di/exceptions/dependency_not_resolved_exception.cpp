// The unresolved-parameter error and its message.
#include "di/exceptions/dependency_not_resolved_exception.h"

namespace Corvane::DIFramework::Exceptions {
namespace {

// Composes the message before the fields are set, so a null or destroyed component, or a null
// type, raises ArgumentNullException instead.
std::string Compose(Engine::Component* component, const Reflect::Type* type) {
    if (Engine::IsNullOrEngineNull(component))
        throw ArgumentNullException("component");
    if (!type)
        throw ArgumentNullException("type");
    return component->ToString() + ": did not resolve dependency of type " + type->FullName() + ".";
}

} // namespace

// The component's text is taken now, so the message still names it after the component is
// destroyed.
DependencyNotResolvedException::DependencyNotResolvedException(Engine::Component* component, const Reflect::Type* type)
    : Exception(Compose(component, type)), _component(component), _type(type) {}

} // namespace Corvane::DIFramework::Exceptions
