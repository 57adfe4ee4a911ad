// IFsa: the automaton's public face, and StateChangeArgs, the record of one change of its current state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

#include "automaton/event.h"
#include "automaton/i_state.h"
#include "automaton/text_form.h"

namespace Corvane::FSA {

/// Equality and hash go by the states' identity; either state may be none (the first change after a run has
/// no old state).
template <typename T>
struct StateChangeArgs {
    IState<T>* OldState = nullptr;
    IState<T>* NewState = nullptr;

    bool operator==(const StateChangeArgs&) const = default;
};

template <typename T>
class IFsa {
public:
    virtual ~IFsa() = default;

    /// States are never owned by the automaton: each must outlive every automaton that refers to it.
    virtual IState<T>* InitialState() const = 0;
    /// Throws InvalidOperationError while running.
    virtual void SetInitialState(IState<T>* state) = 0;
    /// None until the first run.
    virtual IState<T>* CurrentState() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsInTerminalState() const = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual void Trigger(const T& trigger) = 0;

    /// Handlers of all four events receive the automaton as sender.
    virtual EventSource<IFsa<T>&>& Ran() = 0;
    virtual EventSource<IFsa<T>&>& Stopped() = 0;
    virtual EventSource<IFsa<T>&, const T&>& TriggerReceived() = 0;
    virtual EventSource<IFsa<T>&, const StateChangeArgs<T>&>& StateChanged() = 0;

    /// The text the automaton's log lines show for it; the type name unless overridden.
    virtual std::string ToString() const { return TypeName(typeid(*this)); }

protected:
    IFsa() = default;
    IFsa(const IFsa&) = default;
    IFsa& operator=(const IFsa&) = default;
};

} // namespace Corvane::FSA

template <typename T>
struct std::hash<Corvane::FSA::StateChangeArgs<T>> {
    std::size_t operator()(const Corvane::FSA::StateChangeArgs<T>& args) const {
        std::hash<Corvane::FSA::IState<T>*> stateHash;
        std::size_t oldHash = args.OldState ? stateHash(args.OldState) : 0;
        std::size_t newHash = args.NewState ? stateHash(args.NewState) : 0;
        return (oldHash * 397) ^ newHash;
    }
};
