// Raised by a container given two objects of the same concrete type.
#pragma once

#include "di/exceptions/errors.h"
#include "platform/reflect/object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Exceptions {

class DependencyAlreadyRegistered final : public Exception {
public:
    DependencyAlreadyRegistered(const Reflect::Type* type, const Reflect::Object* registeredDependency);

    const Reflect::Type* Type() const { return _type; }
    /// The object that already held the type; owned by the container that raised the error.
    const Reflect::Object* RegisteredDependency() const { return _registeredDependency; }

private:
    const Reflect::Type* _type;
    const Reflect::Object* _registeredDependency;
};

} // namespace Corvane::DIFramework::Exceptions
