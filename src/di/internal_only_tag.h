// The tag that keeps a registration inside its own container.
#pragma once

#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"

namespace Corvane::DIFramework {

/// Used only as a tag type; never instantiated by the library.
class InternalOnlyTag final : public Reflect::Object {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework
