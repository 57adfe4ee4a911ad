// EasyStateBase: a state of the easy automata as a scene component; it reports every trigger it receives.
#pragma once

#include <string>

#include "automaton/easy/easy_trigger.h"
#include "automaton/event.h"
#include "automaton/i_state.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

class EasyStateBase : public Engine::Behaviour, public IState<EasyTrigger*> {
public:
    bool IsTerminal() const override { return _isTerminal; }
    /// TriggersTransition, then TriggerReceived (also when no transition results).
    bool Trigger(IFsa<EasyTrigger*>& fsa, EasyTrigger* const& trigger, IState<EasyTrigger*>*& newState) final;
    EventSource<IState<EasyTrigger*>&, const TriggerArgs<EasyTrigger*>&>& TriggerReceived() override {
        return _triggerReceived;
    }

    std::string ToString() const override { return Engine::Behaviour::ToString(); }

protected:
    EasyStateBase() = default;

    /// The base state has no transitions.
    virtual bool TriggersTransition(IFsa<EasyTrigger*>& fsa, EasyTrigger* trigger, IState<EasyTrigger*>*& newState);

private:
    static const Reflect::Registrar _registration;

    bool _isTerminal = false;
    Event<IState<EasyTrigger*>&, const TriggerArgs<EasyTrigger*>&> _triggerReceived;
};

} // namespace Corvane::FSA::Components::Easy
