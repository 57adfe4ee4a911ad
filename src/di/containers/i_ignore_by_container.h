// Marks objects that no container registers.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Containers {

class IIgnoreByContainer {
public:
    virtual ~IIgnoreByContainer() = default;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Containers
