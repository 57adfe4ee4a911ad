// EasyFsaBehaviourUpdater: collection of behaviours and listeners, per-frame calls and state-change calls.
#include "automaton/easy/easy_fsa_behaviour_updater.h"

#include <utility>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

namespace Corvane::FSA::Components::Easy {

// Passes an automaton's frame ticks and state changes on to the behaviours and listeners in its
// hierarchy. Waking fills both lists, enabling subscribes to the automaton component, and the
// per-frame calls walk the behaviours while it runs. Waking must come before enabling, because the
// subscription needs the automaton found there.
const Reflect::Registrar EasyFsaBehaviourUpdater::_registration =
    Reflect::Class<EasyFsaBehaviourUpdater>("Corvane::FSA::Components::Easy::EasyFsaBehaviourUpdater")
        .Base<Engine::Behaviour>()
        .Field("UpdateEnabled", &EasyFsaBehaviourUpdater::UpdateEnabled)
        .Field("FixedUpdateEnabled", &EasyFsaBehaviourUpdater::FixedUpdateEnabled)
        .Field("StateChangeEnabled", &EasyFsaBehaviourUpdater::StateChangeEnabled);

namespace {

// The cast goes from component to interface, so one component can land in both lists. The
// reference is stored beside the raw interface pointer because only the reference can tell that
// the component was destroyed.
template <typename I, typename Out>
void Collect(const Engine::SceneObject& root, Out& out) {
    std::vector<Engine::Component*> components;
    root.GetComponentsInChildren(components, true);
    for (Engine::Component* component : components)
        if (auto* target = dynamic_cast<I*>(component))
            out.push_back({Engine::Ref<Engine::Component>(component), target});
}

} // namespace

void EasyFsaBehaviourUpdater::Awake() {
    _fsa = GetComponent<EasyFsa>();
    if (!_fsa)
        return;
    Collect<IStateBehaviour<EasyTrigger*>>(*_fsa->GetSceneObject(), _behaviours);
    Collect<ITransitionListener<EasyTrigger*>>(*_fsa->GetSceneObject(), _stateChangeListeners);
}

// The subscription is on the component's own event, which is not raised while that component is
// disabled. The handle test prevents a second subscription, which would notify listeners twice.
void EasyFsaBehaviourUpdater::OnEnable() {
    if (_fsa && !_stateChangedSubscription)
        _stateChangedSubscription = _fsa->StateChanged().Add(
            [this](IFsa<EasyTrigger*>& fsa, const StateChangeArgs<EasyTrigger*>& args) { OnStateChanged(fsa, args); });
}

void EasyFsaBehaviourUpdater::OnDisable() {
    // The handle is cleared even when the automaton is gone, so a later enable does not take it
    // for a live subscription.
    Subscription subscription = std::exchange(_stateChangedSubscription, {});
    if (_fsa && subscription)
        _fsa->StateChanged().Remove(subscription);
}

void EasyFsaBehaviourUpdater::Update() {
    EasyFsa* fsa = _fsa.Get();
    // Running is tested once per pass: if the first of three behaviours stops the automaton, the
    // other two are still called this frame.
    if (!fsa || !fsa->IsRunning() || !UpdateEnabled)
        return;
    float deltaTime = Engine::Time::DeltaTime();
    for (const auto& found : _behaviours)
        if (found.component)
            found.target->TryInvokeUpdate(deltaTime, *fsa);
}

void EasyFsaBehaviourUpdater::FixedUpdate() {
    EasyFsa* fsa = _fsa.Get();
    if (!fsa || !fsa->IsRunning() || !FixedUpdateEnabled)
        return;
    float deltaTime = Engine::Time::FixedDeltaTime();
    for (const auto& found : _behaviours)
        if (found.component)
            found.target->TryInvokeFixedUpdate(deltaTime, *fsa);
}

void EasyFsaBehaviourUpdater::OnStateChanged(IFsa<EasyTrigger*>& fsa, const StateChangeArgs<EasyTrigger*>& args) {
    if (!StateChangeEnabled)
        return;
    // There is no running test here, so a change raised by a stopped automaton would still reach
    // the listeners.
    for (const auto& found : _stateChangeListeners)
        if (found.component)
            found.target->OnTransition(fsa, args.OldState, args.NewState);
}

} // namespace Corvane::FSA::Components::Easy
