// EasyStateOnlyObject: shows or hides an object depending on whether the automaton is in one of listed states.
#pragma once

#include <vector>

#include "automaton/easy/easy_state_base.h"
#include "automaton/easy/i_transition_listener.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::FSA::Components::Easy {

/// Called by the EasyFsaBehaviourUpdater of the automaton above it.
class EasyStateOnlyObject : public Engine::Behaviour, public ITransitionListener<EasyTrigger*> {
public:
    /// Active: the object is shown only in the listed states; Inactive: it is hidden only in them.
    enum class Mode { Active = 0, Inactive = 1 };

    EasyStateOnlyObject() = default;

    void OnTransition(IFsa<EasyTrigger*>& fsa, IState<EasyTrigger*>* oldState, IState<EasyTrigger*>* newState) override;

private:
    static const Reflect::Registrar _registration;
    static const Reflect::Registrar _modeRegistration;

    Mode _mode = Mode::Inactive;
    Engine::Ref<Engine::SceneObject> _targetObject;
    std::vector<Engine::Ref<EasyStateBase>> _states;
};

} // namespace Corvane::FSA::Components::Easy
