// EasyTrigger: its text form and registration.
#include "automaton/easy/easy_trigger.h"

namespace Corvane::FSA::Components::Easy {

// Gives a trigger its display text, from the override or the asset name. The text plays no part in
// matching, so triggers that share a name remain distinct.
const Reflect::Registrar EasyTrigger::_registration =
    Reflect::Class<EasyTrigger>("Corvane::FSA::Components::Easy::EasyTrigger")
        .Base<Engine::DataAsset>()
        .Field("_overrideName", &EasyTrigger::_overrideName)
        .Field("_overridenName", &EasyTrigger::_overridenName);

std::string EasyTrigger::ToString() const {
    return _overrideName ? _overridenName : GetName();
}

std::string ToString(const EasyTrigger* trigger) {
    // The null test sits in this free function because a member function cannot be called through
    // a null pointer.
    return trigger ? trigger->ToString() : std::string();
}

} // namespace Corvane::FSA::Components::Easy
