// EasyFsaDebugger: fires a chosen trigger into an easy automaton on request (an editor button, a console, tests).
#pragma once

#include "automaton/easy/easy_fsa.h"
#include "automaton/easy/easy_trigger.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

class EasyFsaDebugger : public Engine::Behaviour {
public:
    EasyFsaDebugger() = default;

    /// Logs and does nothing without an automaton, without a trigger, or while the automaton is not running.
    void FireTrigger();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<EasyFsa> _fsa;
    Engine::Ref<EasyTrigger> _triggerToFire;
};

} // namespace Corvane::FSA::Components::Easy
