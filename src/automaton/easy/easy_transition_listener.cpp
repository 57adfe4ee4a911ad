// EasyTransitionListener: the state filters of transition actions, and registration.
#include "automaton/easy/easy_transition_listener.h"

#include <algorithm>

namespace Corvane::FSA::Components::Easy {

// Filters state changes before they reach the derived class's TransitionAction. The old and the
// new state are tested separately, each by an accept-any flag or else by its own list, and both
// must pass. With the default flags every change passes; with a flag off and its list empty, none
// does unless the test is overridden.
const Reflect::Registrar EasyTransitionListener::_registration =
    Reflect::Class<EasyTransitionListener>("Corvane::FSA::Components::Easy::EasyTransitionListener")
        .Base<Engine::Behaviour>()
        .Field("AcceptAnyOld", &EasyTransitionListener::AcceptAnyOld)
        .Field("_acceptedOldStates", &EasyTransitionListener::_acceptedOldStates)
        .Field("AcceptAnyNew", &EasyTransitionListener::AcceptAnyNew)
        .Field("_acceptedNewStates", &EasyTransitionListener::_acceptedNewStates);

namespace {

// Shared by both filters. The cast comes first so that a null state is never matched with an entry
// whose reference resolves to null.
bool Lists(const std::vector<Engine::Ref<EasyStateBase>>& states, IState<EasyTrigger*>* state) {
    auto* easyState = dynamic_cast<EasyStateBase*>(state);
    return easyState && std::any_of(states.begin(), states.end(), [&](const Engine::Ref<EasyStateBase>& listed) {
               return listed.Get() == easyState;
           });
}

// Erases at most one entry, so a state added twice stays accepted after one removal.
void Remove(std::vector<Engine::Ref<EasyStateBase>>& states, EasyStateBase* state) {
    auto found = std::find_if(states.begin(), states.end(),
                              [&](const Engine::Ref<EasyStateBase>& listed) { return listed.Get() == state; });
    if (found != states.end())
        states.erase(found);
}

} // namespace

void EasyTransitionListener::OnTransition(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState,
                                          IState<EasyTrigger*>* newState) {
    // The old state is tested first; when it is refused, AcceptsNew is not called, so an override
    // of it cannot count on seeing every change.
    if (AcceptsOld(oldState) && AcceptsNew(newState))
        TransitionAction(fsa, oldState, newState);
}

void EasyTransitionListener::AddAcceptedOldState(EasyStateBase* state) {
    // The list is kept but has no effect while AcceptAnyOld is true; switching the flag off brings
    // it into force.
    _acceptedOldStates.emplace_back(state);
}
void EasyTransitionListener::RemoveAcceptedOldState(EasyStateBase* state) {
    Remove(_acceptedOldStates, state);
}
void EasyTransitionListener::AddAcceptedNewState(EasyStateBase* state) {
    _acceptedNewStates.emplace_back(state);
}
void EasyTransitionListener::RemoveAcceptedNewState(EasyStateBase* state) {
    Remove(_acceptedNewStates, state);
}

bool EasyTransitionListener::AcceptsOld(IState<EasyTrigger*>* oldState) const {
    return AcceptAnyOld || Lists(_acceptedOldStates, oldState);
}

bool EasyTransitionListener::AcceptsNew(IState<EasyTrigger*>* newState) const {
    // The flag is tested before the list, so a null new state passes only through the flag.
    return AcceptAnyNew || Lists(_acceptedNewStates, newState);
}

} // namespace Corvane::FSA::Components::Easy
