// IStateBehaviour: something that runs per frame and per physics step while an automaton is in chosen states.
#pragma once

#include "automaton/i_fsa.h"

namespace Corvane::FSA::Components::Easy {

template <typename T>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual bool Enabled() const = 0;
    virtual void Enabled(bool enabled) = 0;
    /// deltaTime in seconds of the frame.
    virtual void TryInvokeUpdate(float deltaTime, IFsa<T>& fsa) = 0;
    /// deltaTime in seconds of the physics step.
    virtual void TryInvokeFixedUpdate(float deltaTime, IFsa<T>& fsa) = 0;

protected:
    IStateBehaviour() = default;
    IStateBehaviour(const IStateBehaviour&) = default;
    IStateBehaviour& operator=(const IStateBehaviour&) = default;
};

} // namespace Corvane::FSA::Components::Easy
