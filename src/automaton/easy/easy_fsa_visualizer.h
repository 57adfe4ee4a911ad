// EasyFsaVisualizer: draws an easy automaton as gizmos: its initial and current state, its states and transitions.
#pragma once

#include "automaton/easy/easy_fsa.h"
#include "automaton/editor_utils/i_draws_gizmos.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::FSA::Components::Easy {

class EasyFsaVisualizer : public Engine::Behaviour, public EditorUtils::IDrawsGizmos {
public:
    EasyFsaVisualizer() = default;

    bool Enabled = true;
    bool InitialState = true;
    bool CurrentState = true;
    bool AllStates = true;
    bool Transitions = true;

    /// Called by the editor's drawing once per drawn frame; draws nothing without a gizmo drawer (headless) or
    /// without an automaton. Before the automaton wakes, its initial state is the one set on it.
    void OnDrawGizmos() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<EasyFsa> _fsa;
};

} // namespace Corvane::FSA::Components::Easy
