// EasyState: a state component whose transitions are an authored list of (trigger, target state) entries.
#pragma once

#include <span>
#include <vector>

#include "automaton/easy/easy_state_base.h"

namespace Corvane::FSA::Components::Easy {

class EasyState : public EasyStateBase {
public:
    struct Transition {
        Engine::Ref<EasyTrigger> Trigger;
        /// None: the trigger is taken but the automaton stays where it is.
        Engine::Ref<EasyStateBase> State;

        static const Reflect::Registrar _registration;
    };

    EasyState() = default;

    /// In authored order.
    std::span<const Transition> Transitions() const { return _transitions; }

protected:
    /// The first entry for this very trigger wins; an entry without a trigger matches none.
    bool TriggersTransition(IFsa<EasyTrigger*>& fsa, EasyTrigger* trigger, IState<EasyTrigger*>*& newState) override;

private:
    static const Reflect::Registrar _registration;

    std::vector<Transition> _transitions;
};

} // namespace Corvane::FSA::Components::Easy
