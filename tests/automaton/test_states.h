// Test helpers for the automaton tests: named states and a recorder of an automaton's events.
#pragma once

#include <string>
#include <vector>

#include "automaton/configurable_state.h"
#include "automaton/i_fsa.h"

namespace Corvane::FSA::Testing {

class NamedState final : public ConfigurableState<char> {
public:
    explicit NamedState(std::string name) : _name(std::move(name)) {}
    std::string ToString() const override { return _name; }

private:
    std::string _name;
};

/// Writes every event of the automaton as a short line: "ran", "stopped", "trigger x", "A->B" ("->A" from none).
class EventRecorder {
public:
    explicit EventRecorder(IFsa<char>& fsa) {
        (void)fsa.Ran().Add([this](IFsa<char>&) { lines.push_back("ran"); });
        (void)fsa.Stopped().Add([this](IFsa<char>&) { lines.push_back("stopped"); });
        (void)fsa.TriggerReceived().Add(
            [this](IFsa<char>&, const char& trigger) { lines.push_back(std::string("trigger ") + trigger); });
        (void)fsa.StateChanged().Add([this](IFsa<char>&, const StateChangeArgs<char>& args) {
            lines.push_back(Name(args.OldState) + "->" + Name(args.NewState));
        });
    }

    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> lines;

private:
    static std::string Name(const IState<char>* state) { return state ? state->ToString() : ""; }
};

} // namespace Corvane::FSA::Testing
