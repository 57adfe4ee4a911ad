// Plain objects built by a container that want a call every physics step.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Lifecycle {

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Lifecycle
