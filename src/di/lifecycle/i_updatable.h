// Plain objects built by a container that want a call every frame.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Lifecycle {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Lifecycle
