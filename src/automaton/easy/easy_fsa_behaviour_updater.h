// EasyFsaBehaviourUpdater: drives the state behaviours and transition listeners found under an easy automaton.
#pragma once

#include <vector>

#include "automaton/easy/easy_fsa.h"
#include "automaton/easy/i_state_behaviour.h"
#include "automaton/easy/i_transition_listener.h"
#include "automaton/subscription.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

/// Lives on the automaton's object. The behaviours and listeners on that object and below it (inactive ones
/// included) are collected once, when it wakes, and are called in hierarchy order; destroyed ones are skipped.
class EasyFsaBehaviourUpdater : public Engine::Behaviour {
public:
    EasyFsaBehaviourUpdater() = default;

    bool UpdateEnabled = true;
    bool FixedUpdateEnabled = true;
    bool StateChangeEnabled = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    template <typename I>
    struct Found {
        Engine::Ref<Engine::Component> component;
        I* target = nullptr;
    };

    void OnStateChanged(IFsa<EasyTrigger*>& fsa, const StateChangeArgs<EasyTrigger*>& args);

    static const Reflect::Registrar _registration;

    Engine::Ref<EasyFsa> _fsa;
    std::vector<Found<IStateBehaviour<EasyTrigger*>>> _behaviours;
    std::vector<Found<ITransitionListener<EasyTrigger*>>> _stateChangeListeners;
    Subscription _stateChangedSubscription;
};

} // namespace Corvane::FSA::Components::Easy
