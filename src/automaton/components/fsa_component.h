// FsaComponent: a scene component that holds an automaton, forwards to it and re-raises its events as its own.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "automaton/event.h"
#include "automaton/fsa.h"
#include "automaton/i_fsa.h"
#include "automaton/subscription.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"

namespace Corvane::FSA::Components {

/// The inner automaton is created when the component wakes; before that the properties read none / false,
/// setting the initial state is ignored and Run, Stop and Trigger log an error. While the component is disabled
/// the inner automaton keeps working but the component raises none of its own events.
/// States are not owned. A state that is an engine object and is destroyed is let go of (see
/// `ForgetDestroyedStates`); any other state must outlive every automaton that refers to it.
template <typename TTrigger, typename TInitialState>
class FsaComponent : public Engine::Behaviour, public IFsa<TTrigger> {
public:
    IState<TTrigger>* InitialState() const override {
        ForgetDestroyedStates();
        return _fsa ? _fsa->InitialState() : nullptr;
    }
    /// Throws InvalidOperationError while running (like the inner automaton).
    void SetInitialState(IState<TTrigger>* state) override {
        if (!_fsa)
            return;
        ForgetDestroyedStates();
        _fsa->SetInitialState(state);
        _initialLife.Track(state);
    }
    IState<TTrigger>* CurrentState() const override {
        ForgetDestroyedStates();
        return _fsa ? _fsa->CurrentState() : nullptr;
    }
    bool IsRunning() const override {
        ForgetDestroyedStates();
        return _fsa && _fsa->IsRunning();
    }
    bool IsInTerminalState() const override {
        ForgetDestroyedStates();
        return _fsa && _fsa->IsInTerminalState();
    }

    /// Throws InvalidOperationError when the inner automaton has no initial state.
    void Run() override {
        if (CheckInitialized())
            _fsa->Run();
    }
    void Stop() override {
        if (CheckInitialized())
            _fsa->Stop();
    }
    void Trigger(const TTrigger& trigger) override {
        if (CheckInitialized())
            _fsa->Trigger(trigger);
    }

    /// The sender of all four events is this component.
    EventSource<IFsa<TTrigger>&>& Ran() override { return _ran; }
    EventSource<IFsa<TTrigger>&>& Stopped() override { return _stopped; }
    EventSource<IFsa<TTrigger>&, const TTrigger&>& TriggerReceived() override { return _triggerReceived; }
    EventSource<IFsa<TTrigger>&, const StateChangeArgs<TTrigger>&>& StateChanged() override { return _stateChanged; }

    /// Raised from the component's destructor, for holders of plain references to it (its loggers).
    EventSource<IFsa<TTrigger>&>& Destroying() { return _destroying; }

    ~FsaComponent() override { _destroying.Raise(*this); }

    /// The state set on the object, read before the inner automaton exists (e.g. by the editor's drawing).
    TInitialState* SerializedInitialState() const { return _initialState.Get(); }

    std::string ToString() const override { return Engine::Behaviour::ToString(); }

    void Awake() final {
        TInitialState* initialState = _initialState.Get();
        _fsa = initialState ? std::make_unique<Fsa<TTrigger>>(initialState) : std::make_unique<Fsa<TTrigger>>();
        _initialLife.Track(initialState);
        // Subscribed first and for good, so the current state is tracked before any other handler runs.
        (void)_fsa->StateChanged().Add(
            [this](IFsa<TTrigger>&, const StateChangeArgs<TTrigger>& args) { _currentLife.Track(args.NewState); });
        OnAwaken();
    }

    void OnEnable() final {
        if (_fsa && !_subscribed) {
            _subscribed = true;
            _ranSubscription = _fsa->Ran().Add([this](IFsa<TTrigger>&) { OnRan(); });
            _stoppedSubscription = _fsa->Stopped().Add([this](IFsa<TTrigger>&) { OnStopped(); });
            _triggerSubscription = _fsa->TriggerReceived().Add(
                [this](IFsa<TTrigger>&, const TTrigger& trigger) { OnTriggerReceived(trigger); });
            _stateChangedSubscription = _fsa->StateChanged().Add(
                [this](IFsa<TTrigger>&, const StateChangeArgs<TTrigger>& args) { OnStateChanged(args); });
        }
        OnEnabled();
    }

    void OnDisable() final {
        if (_fsa && _subscribed) {
            _subscribed = false;
            _fsa->Ran().Remove(std::exchange(_ranSubscription, {}));
            _fsa->Stopped().Remove(std::exchange(_stoppedSubscription, {}));
            _fsa->TriggerReceived().Remove(std::exchange(_triggerSubscription, {}));
            _fsa->StateChanged().Remove(std::exchange(_stateChangedSubscription, {}));
        }
        OnDisabled();
    }

protected:
    FsaComponent() = default;

    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnRan() { _ran.Raise(*this); }
    virtual void OnStopped() { _stopped.Raise(*this); }
    virtual void OnTriggerReceived(const TTrigger& trigger) { _triggerReceived.Raise(*this, trigger); }
    virtual void OnStateChanged(const StateChangeArgs<TTrigger>& args) { _stateChanged.Raise(*this, args); }

private:
    /// Whether a state that is an engine object still exists, read without touching the state itself.
    struct StateLife {
        Engine::Ref<Engine::Object> object;
        bool bounded = false;
        void Track(IState<TTrigger>* state) {
            auto* engineObject = dynamic_cast<Engine::Object*>(state);
            object = engineObject;
            bounded = engineObject != nullptr;
        }
        bool Gone() const { return bounded && !object; }
    };

    /// States are scene components that may be destroyed under a running automaton: it then lets go of them, and
    /// losing the current state stops it (with an error, since nothing can be asked for the next transition).
    void ForgetDestroyedStates() const {
        const bool initialGone = _initialLife.Gone();
        const bool currentGone = _currentLife.Gone();
        if (!_fsa || (!initialGone && !currentGone))
            return;
        auto* self = const_cast<FsaComponent*>(this);
        if (initialGone)
            self->_initialLife = {};
        if (currentGone)
            self->_currentLife = {};
        if (currentGone)
            Engine::Debug::LogError("The current state was destroyed; the automaton stops.", this);
        self->_fsa->ForgetStates(initialGone, currentGone);
    }

    bool CheckInitialized() const {
        ForgetDestroyedStates();
        if (_fsa)
            return true;
        Engine::Debug::LogError("FSA was not initialized yet.", this);
        return false;
    }

    /// Defined by the source file of each instantiation that is used in scenes.
    static const Reflect::Registrar _registration;

    Engine::Ref<TInitialState> _initialState;
    std::unique_ptr<Fsa<TTrigger>> _fsa;
    StateLife _initialLife;
    StateLife _currentLife;
    bool _subscribed = false;
    Subscription _ranSubscription;
    Subscription _stoppedSubscription;
    Subscription _triggerSubscription;
    Subscription _stateChangedSubscription;
    Event<IFsa<TTrigger>&> _ran;
    Event<IFsa<TTrigger>&> _stopped;
    Event<IFsa<TTrigger>&, const TTrigger&> _triggerReceived;
    Event<IFsa<TTrigger>&, const StateChangeArgs<TTrigger>&> _stateChanged;
    Event<IFsa<TTrigger>&> _destroying;
};

} // namespace Corvane::FSA::Components
