// EasyFsaTerminalStopper: the terminal-state filter and the stop, and registration.
#include "automaton/easy/easy_fsa_terminal_stopper.h"

namespace Corvane::FSA::Components::Easy {

// Narrows the base listener's filter to terminal states and stops the automaton passed to the
// action.
const Reflect::Registrar EasyFsaTerminalStopper::_registration =
    Reflect::Class<EasyFsaTerminalStopper>("Corvane::FSA::Components::Easy::EasyFsaTerminalStopper")
        .Base<EasyTransitionListener>();

void EasyFsaTerminalStopper::TransitionAction(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>*, IState<EasyTrigger*>*) {
    fsa.Stop();
}

// The base's filter is asked first, and a null state is refused before its terminal flag is read.
bool EasyFsaTerminalStopper::AcceptsNew(IState<EasyTrigger*>* newState) const {
    return EasyTransitionListener::AcceptsNew(newState) && newState && newState->IsTerminal();
}

} // namespace Corvane::FSA::Components::Easy
