// The editor's drawing of a track: its two edges beside the spline.
#pragma once

#include "automaton/editor_utils/i_draws_gizmos.h"
#include "platform/engine/core/behaviour.h"
#include "platform/spline/spline_path.h"

namespace Core::Gizmos {

class GizmosForSpline final : public Engine::Behaviour, public Corvane::FSA::EditorUtils::IDrawsGizmos {
public:
    /// Draws each edge as yellow lines between samples `_delta` world units apart along the spline, `_radius` to its
    /// right and to its left; nothing without a gizmo drawer, a spline or a positive `_delta`.
    void OnDrawGizmos() override;

private:
    static const Reflect::Registrar _registration;

    float _delta = 0.1f;
    float _radius = 0.1f;
    Engine::Ref<Spline::SplinePath> _spline;
};

} // namespace Core::Gizmos
