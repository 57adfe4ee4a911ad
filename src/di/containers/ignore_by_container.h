// A component that keeps its scene object's components out of every container.
#pragma once

#include "di/containers/i_ignore_by_container.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework::Containers {

class IgnoreByContainer final : public Engine::Behaviour, public IIgnoreByContainer {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Containers
