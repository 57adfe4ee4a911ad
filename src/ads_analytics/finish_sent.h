// Whether the current attempt's "level_finish" report has already gone out.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace SDK::Events {

/// The level events on its object skip "level_finish" while it is set and set it once they have sent one; the boss
/// battle sets it when it reports a loss to the refill offer and clears it on a refill. A scene load resets it.
class FinishSent final : public Engine::Behaviour {
public:
    bool Sent = false;

private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK::Events
