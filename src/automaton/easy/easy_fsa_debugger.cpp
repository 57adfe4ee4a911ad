// EasyFsaDebugger: the checks and log lines of firing a trigger, and registration.
#include "automaton/easy/easy_fsa_debugger.h"

#include "platform/engine/core/debug.h"

namespace Corvane::FSA::Components::Easy {

// Fires the trigger chosen on the object into the chosen automaton, after checking that both exist
// and that the automaton runs. The method is registered along with the fields, so it can be called
// by name through reflection.
const Reflect::Registrar EasyFsaDebugger::_registration =
    Reflect::Class<EasyFsaDebugger>("Corvane::FSA::Components::Easy::EasyFsaDebugger")
        .Base<Engine::Behaviour>()
        .Method("FireTrigger", &EasyFsaDebugger::FireTrigger)
        .Field("_fsa", &EasyFsaDebugger::_fsa)
        .Field("_triggerToFire", &EasyFsaDebugger::_triggerToFire);

void EasyFsaDebugger::FireTrigger() {
    EasyFsa* fsa = _fsa.Get();
    EasyTrigger* trigger = _triggerToFire.Get();
    if (!fsa) {
        Engine::Debug::LogError("FSA is not attached.", this);
        return;
    }
    if (!trigger) {
        Engine::Debug::LogError("Trigger is not set.", this);
        return;
    }
    // Needs the null test above, and only warns, since the setup is complete and a later call can
    // succeed.
    if (!fsa->IsRunning()) {
        Engine::Debug::LogWarning("FSA is not running.", this);
        return;
    }
    // Logged before firing, so this line precedes whatever the transition's handlers log.
    Engine::Debug::Log("Firing trigger " + trigger->GetName() + "...", this);
    fsa->Trigger(trigger);
}

} // namespace Corvane::FSA::Components::Easy
