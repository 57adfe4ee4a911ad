// EasyStateBehaviour: the base of components that run per frame only while the automaton is in accepted states.
#pragma once

#include <vector>

#include "automaton/easy/easy_state_base.h"
#include "automaton/easy/i_state_behaviour.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

/// Called by the EasyFsaBehaviourUpdater of the automaton above it. `Enabled` is this behaviour's own switch,
/// apart from the component's enabled flag.
class EasyStateBehaviour : public Engine::Behaviour, public IStateBehaviour<EasyTrigger*> {
public:
    bool Enabled() const override { return _enabled; }
    void Enabled(bool enabled) override { _enabled = enabled; }

    void TryInvokeUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) override;
    void TryInvokeFixedUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) override;

    /// Adding a state twice lists it twice; removing takes out the first listing.
    void AddAcceptedState(EasyStateBase* state);
    void RemoveAcceptedState(EasyStateBase* state);

    void Awake() final { OnAwaken(); }

protected:
    EasyStateBehaviour() = default;

    virtual void OnAwaken() {}
    virtual void OnUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa);
    virtual void OnFixedUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa);
    /// True when the state is one of the accepted states; none is never accepted.
    virtual bool Accepts(IState<EasyTrigger*>* state) const;

private:
    static const Reflect::Registrar _registration;

    bool _enabled = true;
    std::vector<Engine::Ref<EasyStateBase>> _acceptedStates;
};

} // namespace Corvane::FSA::Components::Easy
