// Raised when a component's Construct method has a parameter that cannot be injected.
#pragma once

#include <string>

#include "di/exceptions/errors.h"
#include "platform/engine/core/component.h"

namespace Corvane::DIFramework::Exceptions {

class NotInjectableException final : public Exception {
public:
    /// `constructorName` may not be null.
    NotInjectableException(Engine::Component* component, const char* constructorName);

    Engine::Component* Component() const { return _component.Get(); }
    const std::string& ConstructorName() const { return _constructorName; }

private:
    Engine::Ref<Engine::Component> _component;
    std::string _constructorName;
};

} // namespace Corvane::DIFramework::Exceptions
