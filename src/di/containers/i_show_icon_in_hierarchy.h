// Marks components shown with an icon in design-time tools; no run-time behaviour.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework::Containers {

class IShowIconInHierarchy {
public:
    virtual ~IShowIconInHierarchy() = default;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Containers
