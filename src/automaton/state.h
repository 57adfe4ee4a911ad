// State: the base of states that decide their transitions in HandleTrigger and report every trigger they get.
#pragma once

#include "automaton/event.h"
#include "automaton/i_state.h"

namespace Corvane::FSA {

template <typename T>
class State : public IState<T> {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    bool IsTerminal() const override { return _isTerminal; }

    /// HandleTrigger, then TriggerReceived (also when no transition results).
    bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) override {
        bool transits = HandleTrigger(fsa, trigger, newState);
        OnTriggerReceived(fsa, trigger);
        return transits;
    }

    EventSource<IState<T>&, const TriggerArgs<T>&>& TriggerReceived() override { return _triggerReceived; }

protected:
    State() = default;

    void SetIsTerminal(bool isTerminal) { _isTerminal = isTerminal; }

    virtual bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) = 0;

    virtual void OnTriggerReceived(IFsa<T>& fsa, const T& trigger) {
        _triggerReceived.Raise(*this, TriggerArgs<T>{&fsa, trigger});
    }

private:
    bool _isTerminal = false;
    Event<IState<T>&, const TriggerArgs<T>&> _triggerReceived;
};

} // namespace Corvane::FSA
