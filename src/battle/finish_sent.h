// Whether the current attempt's "level_finish" report has already gone out.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Battle {

/// The battle sets it when it reports a loss to the refill offer and clears it on a refill; the level reports
/// skip "level_finish" while it is set and set it once they have sent one.
class FinishSent final : public Engine::Behaviour {
public:
    bool Sent = false;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Battle
