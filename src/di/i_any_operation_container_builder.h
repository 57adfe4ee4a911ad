// A builder on which every registration operation is allowed.
#pragma once

#include "di/i_registered_container_builder.h"

namespace Corvane::DIFramework {

class IAnyOperationContainerBuilder : public virtual ICanRegisterContainerBuilder,
                                      public virtual IRegisteredContainerBuilder {};

} // namespace Corvane::DIFramework
