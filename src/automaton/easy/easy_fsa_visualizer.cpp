// EasyFsaVisualizer: the gizmos of the initial state, the current state, every state and every transition.
#include "automaton/easy/easy_fsa_visualizer.h"

#include <vector>

#include "automaton/easy/easy_state.h"
#include "automaton/editor_utils/gizmos.h"
#include "automaton/editor_utils/gizmos_helper.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::FSA::Components::Easy {

using EditorUtils::Gizmos;
using EditorUtils::GizmosHelper;

// Draws one automaton in a single OnDrawGizmos pass, with each group of marks behind its own
// public switch. The initial and current state are marked first, then one walk over the EasyState
// components found from the automaton draws the transition arrows and state spheres. The gizmo
// colour is shared, so every group sets its own before drawing. Fields are registered under string
// names, which do not follow when a member is renamed.
const Reflect::Registrar EasyFsaVisualizer::_registration =
    Reflect::Class<EasyFsaVisualizer>("Corvane::FSA::Components::Easy::EasyFsaVisualizer")
        .Base<Engine::Behaviour>()
        .Field("_fsa", &EasyFsaVisualizer::_fsa)
        .Field("Enabled", &EasyFsaVisualizer::Enabled)
        .Field("InitialState", &EasyFsaVisualizer::InitialState)
        .Field("CurrentState", &EasyFsaVisualizer::CurrentState)
        .Field("AllStates", &EasyFsaVisualizer::AllStates)
        .Field("Transitions", &EasyFsaVisualizer::Transitions);

namespace {

Engine::Vector3 PositionOf(const Engine::Component& component) {
    return component.GetTransform()->Position();
}

} // namespace

void EasyFsaVisualizer::OnDrawGizmos() {
    EasyFsa* fsa = _fsa.Get();
    if (!Gizmos::IsDrawing() || !Enabled || !fsa)
        return;

    if (InitialState) {
        IState<EasyTrigger*>* initial = fsa->InitialState();
        // The serialized state stands in only while the automaton reports no initial state; one
        // that is not an EasyStateBase has no position here and gets no arrow.
        auto* state = initial ? dynamic_cast<EasyStateBase*>(initial) : fsa->SerializedInitialState();
        if (state) {
            Engine::Vector3 position = PositionOf(*state);
            Gizmos::SetColor(Engine::Color::Cyan());
            // The arrow points at the state from its left: with the state at x = 100 it runs from
            // 75 to 90, ending at the edge of the 10-unit sphere.
            GizmosHelper::DrawArrow(position + Engine::Vector3::Left() * 25.0f,
                                    position + Engine::Vector3::Left() * 10.0f, 5.0f, 30.0f, 1.0f);
        }
    }

    if (CurrentState)
        if (auto* state = dynamic_cast<EasyStateBase*>(fsa->CurrentState())) {
            Gizmos::SetColor(Engine::Color::Yellow());
            // Flat in z and reaching 12.5 units from the centre, so the square encloses the sphere
            // of radius 10.
            Gizmos::DrawWireCube(PositionOf(*state), Engine::Vector3(25.0f, 25.0f, 0.0f));
        }

    std::vector<EasyState*> states;
    // States of other EasyStateBase types get no sphere or outgoing arrows, but can still be arrow
    // targets.
    fsa->GetComponentsInChildren(states);
    for (EasyState* state : states) {
        Engine::Vector3 position = PositionOf(*state);
        if (Transitions) {
            Gizmos::SetColor(Engine::Color::Green());
            // Entries without a target are skipped. With states 100 apart, the head sits at 85,
            // outside the target's sphere.
            for (const EasyState::Transition& transition : state->Transitions())
                if (EasyStateBase* target = transition.State.Get())
                    GizmosHelper::DrawArrow(position, PositionOf(*target), 3.0f, 30.0f, 0.85f);
        }
        if (AllStates) {
            Gizmos::SetColor(state->IsTerminal() ? Engine::Color::Red() : Engine::Color::Blue());
            Gizmos::DrawWireSphere(position, 10.0f);
        }
    }
}

} // namespace Corvane::FSA::Components::Easy
