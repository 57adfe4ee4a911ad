// Plain objects built by a container that want a call once, when the lifecycle component is destroyed.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Lifecycle {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void OnDestroy() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Lifecycle
