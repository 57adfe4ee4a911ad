// One start-up step: a description and a routine that ends when the step is done.
#pragma once

#include <string>

#include "platform/engine/core/routine.h"

namespace Corvane::Bootstrap {

class IInitializationStep {
public:
    virtual ~IInitializationStep() = default;
    virtual std::string GetDescription() const = 0;
    /// Runs inside the pipeline's routine; the step is finished when it ends.
    virtual Engine::Routine Process() = 0;
};

} // namespace Corvane::Bootstrap
