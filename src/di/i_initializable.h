// Components that can be made ready on demand (a resolver injecting its subtree now).
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void EnsureInitialized() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework
