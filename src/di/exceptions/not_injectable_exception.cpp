// The not-injectable error and its message.
#include "di/exceptions/not_injectable_exception.h"

namespace Corvane::DIFramework::Exceptions {
namespace {

// Composes the message from the component's text and the method name, raising
// ArgumentNullException first if either is unusable.
std::string Compose(Engine::Component* component, const char* constructorName) {
    if (Engine::IsNullOrEngineNull(component))
        throw ArgumentNullException("component");
    if (!constructorName)
        throw ArgumentNullException("constructorName");
    return component->ToString() + "'s " + constructorName + " method is not injectable.";
}

} // namespace

// Compose must run before _constructorName is built, because a std::string may not be made from a
// null pointer. The name is copied, so the caller's buffer may go away.
NotInjectableException::NotInjectableException(Engine::Component* component, const char* constructorName)
    : Exception(Compose(component, constructorName)), _component(component), _constructorName(constructorName) {}

} // namespace Corvane::DIFramework::Exceptions
