// IState: what an automaton asks of a state, and TriggerArgs, the record of a trigger a state received.
#pragma once

#include <string>
#include <typeinfo>

#include "automaton/event.h"
#include "automaton/text_form.h"

namespace Corvane::FSA {

template <typename T>
class IFsa;

template <typename T>
struct TriggerArgs {
    /// Not owned; the automaton that passed the trigger.
    IFsa<T>* Fsa = nullptr;
    T Trigger{};
};

template <typename T>
class IState {
public:
    virtual ~IState() = default;

    virtual bool IsTerminal() const = 0;
    /// True when the state wants a transition; newState is then the target (not owned by the automaton).
    virtual bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) = 0;
    /// Handlers receive the state as sender.
    virtual EventSource<IState<T>&, const TriggerArgs<T>&>& TriggerReceived() = 0;

    /// The text the automaton's log lines show for this state; the type name unless overridden.
    virtual std::string ToString() const { return TypeName(typeid(*this)); }

protected:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
};

} // namespace Corvane::FSA
