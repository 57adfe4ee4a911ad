// TypedEasyTransitionListener: a transition listener whose action takes the old and new states as their own types.
#pragma once

#include "automaton/easy/easy_transition_listener.h"

namespace Corvane::FSA::Components::Easy {

/// The typed action runs only when the old state is a TOld and the new one a TNew; none is neither, so the first
/// change after a run (from none) never reaches it.
template <typename TOld, typename TNew>
class TypedEasyTransitionListener : public EasyTransitionListener {
protected:
    TypedEasyTransitionListener() = default;

    virtual void TransitionAction(IFsa<EasyTrigger*>& fsa, TOld& oldState, TNew& newState) = 0;

    void TransitionAction(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState,
                          IState<EasyTrigger*>* newState) final {
        auto* typedOld = dynamic_cast<TOld*>(oldState);
        auto* typedNew = dynamic_cast<TNew*>(newState);
        if (typedOld && typedNew)
            TransitionAction(fsa, *typedOld, *typedNew);
    }
};

} // namespace Corvane::FSA::Components::Easy
