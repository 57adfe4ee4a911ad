// EasyTransitionListener: the base of components that act on state changes between accepted old and new states.
#pragma once

#include <vector>

#include "automaton/easy/easy_state_base.h"
#include "automaton/easy/i_transition_listener.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

/// Called by the EasyFsaBehaviourUpdater of the automaton above it.
class EasyTransitionListener : public Engine::Behaviour, public ITransitionListener<EasyTrigger*> {
public:
    bool AcceptAnyOld = true;
    bool AcceptAnyNew = true;

    /// Calls TransitionAction when both states are accepted.
    void OnTransition(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState, IState<EasyTrigger*>* newState) override;

    /// Adding a state twice lists it twice; removing takes out the first listing.
    void AddAcceptedOldState(EasyStateBase* state);
    void RemoveAcceptedOldState(EasyStateBase* state);
    void AddAcceptedNewState(EasyStateBase* state);
    void RemoveAcceptedNewState(EasyStateBase* state);

protected:
    EasyTransitionListener() = default;

    virtual void TransitionAction(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState,
                                  IState<EasyTrigger*>* newState) = 0;
    /// Any state (none included) when AcceptAnyOld, else one of the accepted old states.
    virtual bool AcceptsOld(IState<EasyTrigger*>* oldState) const;
    /// Any state (none included) when AcceptAnyNew, else one of the accepted new states.
    virtual bool AcceptsNew(IState<EasyTrigger*>* newState) const;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<EasyStateBase>> _acceptedOldStates;
    std::vector<Engine::Ref<EasyStateBase>> _acceptedNewStates;
};

} // namespace Corvane::FSA::Components::Easy
