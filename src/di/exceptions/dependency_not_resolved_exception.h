// Raised when a component's Construct parameter is found nowhere.
#pragma once

#include "di/exceptions/errors.h"
#include "platform/engine/core/component.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Exceptions {

// Carries the component and the missing type to the handler, holding the component through an
// engine reference because it may be destroyed first.
class DependencyNotResolvedException final : public Exception {
public:
    DependencyNotResolvedException(Engine::Component* component, const Reflect::Type* type);

    // Asks the reference at each call; test the result for null.
    Engine::Component* Component() const { return _component.Get(); }
    const Reflect::Type* Type() const { return _type; }

private:
    Engine::Ref<Engine::Component> _component;
    const Reflect::Type* _type;
};

} // namespace Corvane::DIFramework::Exceptions
