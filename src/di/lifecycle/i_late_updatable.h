// Plain objects built by a container that want a call every frame, after all per-frame updates.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Lifecycle {

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Lifecycle
