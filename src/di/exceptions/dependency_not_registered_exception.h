// Raised when a constructor or factory method needs a type that nothing supplies.
#pragma once

#include "di/exceptions/errors.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Exceptions {

class DependencyNotRegisteredException final : public Exception {
public:
    explicit DependencyNotRegisteredException(const Reflect::Type* type);

    const Reflect::Type* Type() const { return _type; }

private:
    const Reflect::Type* _type;
};

} // namespace Corvane::DIFramework::Exceptions
