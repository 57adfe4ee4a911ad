// Switches the attribution SDK's debug logging off on its scene object.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace SDK {

class AttributionDebugging final : public Engine::Behaviour {
public:
    static constexpr bool IsDebuggingEnabled = false;

    void Awake() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK
