// The mark the bootstrap scene leaves in the global containers: any scene can ask whether it has run.
#pragma once

#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"

namespace Corvane::Bootstrap {

class BootstrapLoadedFlag final : public Reflect::Object {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Bootstrap
