// A builder right after a registration call: the registration may be marked internal.
#pragma once

#include "di/i_can_register_container_builder.h"

namespace Corvane::DIFramework {

class IRegisteredContainerBuilder : public virtual ICanRegisterContainerBuilder {
public:
    /// Tags the last registration internal; does nothing when the last call registered nothing.
    virtual IRegisteredContainerBuilder& AsInternal() = 0;
};

} // namespace Corvane::DIFramework
