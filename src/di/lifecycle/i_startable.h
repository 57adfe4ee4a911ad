// Plain objects built by a container that want a call once, when the lifecycle component starts.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Lifecycle {

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void OnStart() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Lifecycle
