// Fsa: the automaton; holds an initial and a current state and moves between states on triggers.
#pragma once

#include "automaton/errors.h"
#include "automaton/event.h"
#include "automaton/i_fsa.h"
#include "automaton/i_state.h"

namespace Corvane::FSA {

/// Everything runs synchronously on the caller's thread. Handlers may trigger, stop or run the automaton
/// again; a trigger raised from a handler is handled completely before the outer trigger's TriggerReceived.
/// The automaton must not be destroyed from inside one of its own handlers.
template <typename T>
class Fsa : public IFsa<T> {
public:
    Fsa() = default;

    /// Throws ArgumentNullError ("initialState") when given none. The state is not owned.
    explicit Fsa(IState<T>* initialState) : _initialState(initialState) {
        if (!initialState)
            throw ArgumentNullError("initialState");
    }

    Fsa(const Fsa&) = delete;
    Fsa& operator=(const Fsa&) = delete;

    IState<T>* InitialState() const override { return _initialState; }

    void SetInitialState(IState<T>* state) override {
        if (_isRunning)
            throw InvalidOperationError("Initial state cannot be changed when FSA is running.");
        _initialState = state;
    }

    IState<T>* CurrentState() const override { return _currentState; }
    bool IsRunning() const override { return _isRunning; }
    bool IsInTerminalState() const override { return _currentState && _currentState->IsTerminal(); }

    /// Restarts from the initial state; nothing while running. Throws InvalidOperationError without an
    /// initial state, and then stays running without a current state (Stop() ends that).
    void Run() override {
        if (_isRunning)
            return;
        _isRunning = true;
        if (!_initialState) {
            // A state kept from an earlier run is dropped too, so that "running without a current state" holds
            // whatever came before; no event reports the failed run.
            _currentState = nullptr;
            throw InvalidOperationError("Initial state is not set.");
        }
        _currentState = _initialState;
        OnRan();
        OnStateChanged(nullptr, _initialState);
    }

    /// Keeps the current state; nothing when stopped.
    void Stop() override {
        if (!_isRunning)
            return;
        _isRunning = false;
        OnStopped();
    }

    /// Nothing at all when stopped. A terminal current state still receives triggers.
    void Trigger(const T& trigger) override {
        if (!_isRunning)
            return;
        // Without a current state (after a failed run) there is nobody to ask: no change, but the trigger is
        // still reported like in any running case.
        if (_currentState) {
            IState<T>* target = nullptr;
            // A state that answers yes without a target (e.g. a computed transition returning none) keeps the
            // automaton where it is, rather than leaving it running without a current state.
            if (_currentState->Trigger(*this, trigger, target) && target) {
                // Read after the state answered: its handlers may already have moved the automaton.
                IState<T>* oldState = _currentState;
                _currentState = target;
                OnStateChanged(oldState, target);
            }
        }
        OnTriggerReceived(trigger);
    }

    /// Lets go of states that no longer exist, leaving none in their place (the running check of
    /// SetInitialState does not apply). Losing the current state while running stops the automaton.
    void ForgetStates(bool initial, bool current) {
        if (initial)
            _initialState = nullptr;
        if (!current)
            return;
        _currentState = nullptr;
        Stop();
    }

    EventSource<IFsa<T>&>& Ran() override { return _ran; }
    EventSource<IFsa<T>&>& Stopped() override { return _stopped; }
    EventSource<IFsa<T>&, const T&>& TriggerReceived() override { return _triggerReceived; }
    EventSource<IFsa<T>&, const StateChangeArgs<T>&>& StateChanged() override { return _stateChanged; }

protected:
    virtual void OnRan() { _ran.Raise(*this); }
    virtual void OnStopped() { _stopped.Raise(*this); }
    virtual void OnTriggerReceived(const T& trigger) { _triggerReceived.Raise(*this, trigger); }
    virtual void OnStateChanged(IState<T>* oldState, IState<T>* newState) {
        _stateChanged.Raise(*this, StateChangeArgs<T>{oldState, newState});
    }

private:
    // Neither state is owned.
    IState<T>* _initialState = nullptr;
    IState<T>* _currentState = nullptr;
    bool _isRunning = false;
    Event<IFsa<T>&> _ran;
    Event<IFsa<T>&> _stopped;
    Event<IFsa<T>&, const T&> _triggerReceived;
    Event<IFsa<T>&, const StateChangeArgs<T>&> _stateChanged;
};

} // namespace Corvane::FSA
