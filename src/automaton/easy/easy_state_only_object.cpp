// EasyStateOnlyObject: the target's activity on each state change, and registration.
#include "automaton/easy/easy_state_only_object.h"

#include <algorithm>

namespace Corvane::FSA::Components::Easy {

// Sets the target's activity from the new state of each reported change; the old state plays no
// part. Nothing is applied until the first OnTransition call, so the target keeps its authored
// activity up to then.
const Reflect::Registrar EasyStateOnlyObject::_modeRegistration =
    Reflect::Class<EasyStateOnlyObject::Mode>("Corvane::FSA::Components::Easy::EasyStateOnlyObject::Mode")
        .Value("Active", Mode::Active)
        .Value("Inactive", Mode::Inactive);

const Reflect::Registrar EasyStateOnlyObject::_registration =
    Reflect::Class<EasyStateOnlyObject>("Corvane::FSA::Components::Easy::EasyStateOnlyObject")
        .Base<Engine::Behaviour>()
        .Field("_mode", &EasyStateOnlyObject::_mode)
        .Field("_targetObject", &EasyStateOnlyObject::_targetObject)
        .Field("_states", &EasyStateOnlyObject::_states);

void EasyStateOnlyObject::OnTransition(IFsa<EasyTrigger*>&, IState<EasyTrigger*>*, IState<EasyTrigger*>* newState) {
    Engine::SceneObject* target = _targetObject.Get();
    if (!target)
        return;
    // A change to no state, or to one that is not an EasyStateBase, counts as not listed.
    auto* easyState = dynamic_cast<EasyStateBase*>(newState);
    bool listed = easyState && std::any_of(_states.begin(), _states.end(),
                                           [&](const Engine::Ref<EasyStateBase>& s) { return s.Get() == easyState; });
    // With Mode::Active a listed state gives true and any other gives false; Mode::Inactive swaps
    // the two. An empty list therefore keeps the target hidden in Active mode and shown in
    // Inactive mode.
    bool active = listed ? _mode == Mode::Active : _mode == Mode::Inactive;
    // Compares the object's own flag and skips the call when it already has the wanted value.
    if (target->ActiveSelf() != active)
        target->SetActive(active);
}

} // namespace Corvane::FSA::Components::Easy
