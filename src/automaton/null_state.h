// NullState: a state that never moves.
#pragma once

#include "automaton/state.h"

namespace Corvane::FSA {

template <typename T>
class NullState : public State<T> {
public:
    NullState() = default;

protected:
    bool HandleTrigger(IFsa<T>&, const T&, IState<T>*& newState) override {
        newState = nullptr;
        return false;
    }
};

} // namespace Corvane::FSA
