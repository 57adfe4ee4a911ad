// ConfigurableState: a state whose transitions are tables from trigger to a computed or a fixed target.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "automaton/errors.h"
#include "automaton/state.h"

namespace Corvane::FSA {

/// Computes the target at trigger time; originalState is the state that holds the transition. It may return
/// none, which the automaton treats as staying where it is.
template <typename T>
using Transition = std::function<IState<T>*(IFsa<T>& fsa, const T& trigger, IState<T>& originalState)>;

/// A trigger may have an entry in both tables; the computed (parametrized) one wins. Tables keep the order in
/// which triggers were first added.
template <std::equality_comparable T>
class ConfigurableState : public State<T> {
public:
    ConfigurableState() = default;

    /// Sets or replaces the trigger's computed transition. Throws ArgumentNullError for an empty one.
    void Add(const T& trigger, Transition<T> transition) {
        if (!transition)
            throw ArgumentNullError("transition");
        Put(_parametrizedTransitions, trigger, std::make_shared<const Transition<T>>(std::move(transition)));
    }

    /// Sets or replaces the trigger's fixed target; the target is not owned and must outlive this state's use.
    void Add(const T& trigger, IState<T>& state) { Put(_simpleTransitions, trigger, &state); }

    /// Removes the trigger from both tables.
    void Remove(const T& trigger) {
        Erase(_parametrizedTransitions, trigger);
        Erase(_simpleTransitions, trigger);
    }

    bool ReactsOn(const T& trigger) const {
        return Find(_parametrizedTransitions, trigger) != _parametrizedTransitions.end() ||
               Find(_simpleTransitions, trigger) != _simpleTransitions.end();
    }

    void ClearTriggers() {
        _parametrizedTransitions.clear();
        _simpleTransitions.clear();
    }

    void MakeTerminal() { this->SetIsTerminal(true); }
    void MakeNonTerminal() { this->SetIsTerminal(false); }

    /// The distinct triggers of both tables: the parametrized table's first, each table in insertion order.
    std::vector<T> Triggers() const {
        std::vector<T> triggers;
        triggers.reserve(_parametrizedTransitions.size() + _simpleTransitions.size());
        for (const auto& entry : _parametrizedTransitions)
            triggers.push_back(entry.first);
        for (const auto& entry : _simpleTransitions)
            if (Find(_parametrizedTransitions, entry.first) == _parametrizedTransitions.end())
                triggers.push_back(entry.first);
        return triggers;
    }

protected:
    bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) override {
        if (auto computed = Find(_parametrizedTransitions, trigger); computed != _parametrizedTransitions.end()) {
            // Held for the call: the transition may replace or remove itself while it runs.
            std::shared_ptr<const Transition<T>> transition = computed->second;
            newState = (*transition)(fsa, trigger, *this);
            return true;
        }
        if (auto fixed = Find(_simpleTransitions, trigger); fixed != _simpleTransitions.end()) {
            newState = fixed->second;
            return true;
        }
        newState = nullptr;
        return false;
    }

private:
    template <typename Table>
    static auto Find(Table& table, const T& trigger) {
        return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == trigger; });
    }

    template <typename Value>
    static void Put(std::vector<std::pair<T, Value>>& table, const T& trigger, Value value) {
        if (auto found = Find(table, trigger); found != table.end())
            found->second = std::move(value);
        else
            table.emplace_back(trigger, std::move(value));
    }

    template <typename Value>
    static void Erase(std::vector<std::pair<T, Value>>& table, const T& trigger) {
        if (auto found = Find(table, trigger); found != table.end())
            table.erase(found);
    }

    // Few triggers per state: linear look-up in insertion order needs only equality of T.
    std::vector<std::pair<T, std::shared_ptr<const Transition<T>>>> _parametrizedTransitions;
    std::vector<std::pair<T, IState<T>*>> _simpleTransitions;
};

} // namespace Corvane::FSA
