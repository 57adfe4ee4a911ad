// EasyStateBase: trigger handling and registration.
#include "automaton/easy/easy_state_base.h"

namespace Corvane::FSA::Components::Easy {

// Fixes the order in which a state handles a trigger: the virtual TriggersTransition decides
// first, then listeners are told. Derived states change only the decision, because Trigger itself
// is final.
const Reflect::Registrar EasyStateBase::_registration =
    Reflect::Class<EasyStateBase>("Corvane::FSA::Components::Easy::EasyStateBase")
        .Base<Engine::Behaviour>()
        .Field("_isTerminal", &EasyStateBase::_isTerminal);

bool EasyStateBase::Trigger(IFsa<EasyTrigger*>& fsa, EasyTrigger* const& trigger, IState<EasyTrigger*>*& newState) {
    bool transits = TriggersTransition(fsa, trigger, newState);
    // The decision is already stored, and listeners receive only the automaton and the trigger. An
    // exception from a handler leaves Trigger before the result is returned.
    _triggerReceived.Raise(*this, TriggerArgs<EasyTrigger*>{&fsa, trigger});
    return transits;
}

bool EasyStateBase::TriggersTransition(IFsa<EasyTrigger*>&, EasyTrigger*, IState<EasyTrigger*>*& newState) {
    newState = nullptr;
    return false;
}

} // namespace Corvane::FSA::Components::Easy
