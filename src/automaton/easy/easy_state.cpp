// EasyState: the first matching transition entry, and registration.
#include "automaton/easy/easy_state.h"

namespace Corvane::FSA::Components::Easy {

// Decides which state a trigger leads to by a linear search of the authored entries, so their
// order settles duplicates. EasyStateBase::Trigger makes the call and raises the event afterwards.
const Reflect::Registrar EasyState::Transition::_registration =
    Reflect::Class<EasyState::Transition>("Corvane::FSA::Components::Easy::EasyState::Transition")
        .Field("Trigger", &EasyState::Transition::Trigger)
        .Field("State", &EasyState::Transition::State);

const Reflect::Registrar EasyState::_registration =
    Reflect::Class<EasyState>("Corvane::FSA::Components::Easy::EasyState")
        .Base<EasyStateBase>()
        .Field("_transitions", &EasyState::_transitions);

bool EasyState::TriggersTransition(IFsa<EasyTrigger*>&, EasyTrigger* trigger, IState<EasyTrigger*>*& newState) {
    // Without this test a null trigger would equal the null reference of an entry that has no
    // trigger.
    if (trigger)
        for (const Transition& transition : _transitions)
            if (transition.Trigger.Get() == trigger) {
                // May be null while the result is still true, which tells a taken trigger without
                // a target from an unmatched one.
                newState = transition.State.Get();
                return true;
            }
    newState = nullptr;
    return false;
}

} // namespace Corvane::FSA::Components::Easy
