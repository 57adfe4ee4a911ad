// ITransitionListener: something that reacts to an automaton changing its current state.
#pragma once

#include "automaton/i_fsa.h"
#include "automaton/i_state.h"

namespace Corvane::FSA::Components::Easy {

template <typename T>
class ITransitionListener {
public:
    virtual ~ITransitionListener() = default;

    /// Either state may be none (the first change after a run comes from none).
    virtual void OnTransition(IFsa<T>& fsa, IState<T>* oldState, IState<T>* newState) = 0;

protected:
    ITransitionListener() = default;
    ITransitionListener(const ITransitionListener&) = default;
    ITransitionListener& operator=(const ITransitionListener&) = default;
};

} // namespace Corvane::FSA::Components::Easy
