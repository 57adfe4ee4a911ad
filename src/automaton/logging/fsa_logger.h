// FsaLogger: writes a line through its log action for every run, stop, trigger and state change of an automaton.
#pragma once

#include <string>
#include <utility>

#include "automaton/errors.h"
#include "automaton/i_fsa.h"
#include "automaton/logging/i_fsa_logger.h"
#include "automaton/subscription.h"
#include "automaton/text_form.h"

namespace Corvane::FSA::Logging {

/// The automaton is not owned: it must outlive the logger (the logger unsubscribes when destroyed).
template <typename T>
class FsaLogger final : public IFsaLogger {
public:
    /// Throws ArgumentNullError ("logAction") for an empty log action.
    FsaLogger(IFsa<T>& fsa, LogAction logAction) : _fsa(fsa), _logAction(std::move(logAction)) {
        if (!_logAction)
            throw ArgumentNullError("logAction");
    }

    FsaLogger(const FsaLogger&) = delete;
    FsaLogger& operator=(const FsaLogger&) = delete;
    ~FsaLogger() override { Stop(); }

    /// Subscribes once: starting a started logger adds nothing, so no line is ever written twice.
    void Start() override {
        if (_started)
            return;
        _started = true;
        _ranSubscription = _fsa.Ran().Add([this](IFsa<T>& fsa) { OnRan(fsa); });
        _stoppedSubscription = _fsa.Stopped().Add([this](IFsa<T>& fsa) { OnStopped(fsa); });
        _triggerSubscription =
            _fsa.TriggerReceived().Add([this](IFsa<T>& fsa, const T& trigger) { OnTriggerReceived(fsa, trigger); });
        _stateChangedSubscription = _fsa.StateChanged().Add(
            [this](IFsa<T>& fsa, const StateChangeArgs<T>& args) { OnStateChanged(fsa, args); });
    }

    void Stop() override {
        if (!_started)
            return;
        _started = false;
        _fsa.Ran().Remove(std::exchange(_ranSubscription, {}));
        _fsa.Stopped().Remove(std::exchange(_stoppedSubscription, {}));
        _fsa.TriggerReceived().Remove(std::exchange(_triggerSubscription, {}));
        _fsa.StateChanged().Remove(std::exchange(_stateChangedSubscription, {}));
    }

private:
    /// None shows as empty text.
    template <typename Described>
    static std::string Text(const Described* described) {
        return described ? described->ToString() : std::string();
    }

    void OnRan(IFsa<T>& fsa) {
        _logAction("FSA " + fsa.ToString() + " has been ran from state " + Text(fsa.InitialState()) + ".");
    }

    void OnStopped(IFsa<T>& fsa) { _logAction("FSA " + fsa.ToString() + " has been stopped."); }

    void OnTriggerReceived(IFsa<T>& fsa, const T& trigger) {
        _logAction("FSA " + fsa.ToString() + " has received trigger " + TextForm(trigger) + ".");
    }

    void OnStateChanged(IFsa<T>& fsa, const StateChangeArgs<T>& args) {
        _logAction("State of the FSA " + fsa.ToString() + " has been changed from " + Text(args.OldState) + " to " +
                   Text(args.NewState) + ".");
    }

    IFsa<T>& _fsa;
    LogAction _logAction;
    bool _started = false;
    Subscription _ranSubscription;
    Subscription _stoppedSubscription;
    Subscription _triggerSubscription;
    Subscription _stateChangedSubscription;
};

} // namespace Corvane::FSA::Logging
