// EasyStateBehaviour: the state filter of the per-frame calls, and registration.
#include "automaton/easy/easy_state_behaviour.h"

#include <algorithm>

namespace Corvane::FSA::Components::Easy {

// Gates the per-frame and physics-step hooks of derived components behind two tests: the
// behaviour's own switch and the automaton's current state. Both TryInvoke methods ask the
// automaton afresh on each call, so a state change counts from the next call without any
// notification. An empty list accepts no state, so the hooks stay silent until one is added or
// Accepts is overridden.
const Reflect::Registrar EasyStateBehaviour::_registration =
    Reflect::Class<EasyStateBehaviour>("Corvane::FSA::Components::Easy::EasyStateBehaviour")
        .Base<Engine::Behaviour>()
        .Field("_enabled", &EasyStateBehaviour::_enabled)
        .Field("_acceptedStates", &EasyStateBehaviour::_acceptedStates);

void EasyStateBehaviour::TryInvokeUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) {
    if (_enabled && Accepts(fsa.CurrentState()))
        OnUpdate(deltaTime, fsa);
}

void EasyStateBehaviour::TryInvokeFixedUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) {
    if (_enabled && Accepts(fsa.CurrentState()))
        OnFixedUpdate(deltaTime, fsa);
}

void EasyStateBehaviour::AddAcceptedState(EasyStateBase* state) {
    _acceptedStates.emplace_back(state);
}

void EasyStateBehaviour::RemoveAcceptedState(EasyStateBase* state) {
    // Compares resolved pointers, so passing null removes the first entry whose reference resolves
    // to null.
    auto found = std::find_if(_acceptedStates.begin(), _acceptedStates.end(),
                              [&](const Engine::Ref<EasyStateBase>& accepted) { return accepted.Get() == state; });
    if (found != _acceptedStates.end())
        _acceptedStates.erase(found);
}

// Empty rather than pure, so a derived class overrides just the hook it needs.
void EasyStateBehaviour::OnUpdate(float, IFsa<EasyTrigger*>&) {}
void EasyStateBehaviour::OnFixedUpdate(float, IFsa<EasyTrigger*>&) {}

bool EasyStateBehaviour::Accepts(IState<EasyTrigger*>* state) const {
    // A null or foreign state casts to null and is refused before the search; otherwise it could
    // match an entry that resolves to null.
    auto* easyState = dynamic_cast<EasyStateBase*>(state);
    return easyState &&
           std::any_of(_acceptedStates.begin(), _acceptedStates.end(),
                       [&](const Engine::Ref<EasyStateBase>& accepted) { return accepted.Get() == easyState; });
}

} // namespace Corvane::FSA::Components::Easy
