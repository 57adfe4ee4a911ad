// EasyFsaTerminalStopper: stops the automaton when it enters a terminal state.
#pragma once

#include "automaton/easy/easy_transition_listener.h"

namespace Corvane::FSA::Components::Easy {

class EasyFsaTerminalStopper : public EasyTransitionListener {
public:
    EasyFsaTerminalStopper() = default;

protected:
    void TransitionAction(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState,
                          IState<EasyTrigger*>* newState) override;
    /// Only a terminal state the base accepts.
    bool AcceptsNew(IState<EasyTrigger*>* newState) const override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::FSA::Components::Easy
