// EasyFsa: running on start, and the registrations of it and of its component base.
#include "automaton/easy/easy_fsa.h"

#include "platform/engine/core/debug.h"

namespace Corvane::FSA::Components {

// Registers the automaton component base and the easy automaton with their serialized fields, and
// runs the automaton on start from its initial state. The derived registration names the base,
// whose field holds that state.
template <>
const Reflect::Registrar FsaComponent<Easy::EasyTrigger*, Easy::EasyStateBase>::_registration =
    Reflect::Class<FsaComponent<Easy::EasyTrigger*, Easy::EasyStateBase>>(
        "Corvane::FSA::Components::FsaComponent<EasyTrigger, EasyStateBase>")
        .Base<Engine::Behaviour>()
        .Field("_initialState", &FsaComponent<Easy::EasyTrigger*, Easy::EasyStateBase>::_initialState);

} // namespace Corvane::FSA::Components

namespace Corvane::FSA::Components::Easy {

const Reflect::Registrar EasyFsa::_registration = Reflect::Class<EasyFsa>("Corvane::FSA::Components::Easy::EasyFsa")
                                                      .Base<FsaComponent<EasyTrigger*, EasyStateBase>>()
                                                      .Field("_runOnStart", &EasyFsa::_runOnStart);

void EasyFsa::Start() {
    if (!_runOnStart)
        return;
    // Reads null when no state is set, when the state was destroyed, or before the component has
    // woken. Testing it first gives a log line where Run would throw InvalidOperationError for a
    // missing state.
    if (InitialState())
        Run();
    else
        Engine::Debug::LogError("Initial state is not set, cannot run now.", this);
}

} // namespace Corvane::FSA::Components::Easy
