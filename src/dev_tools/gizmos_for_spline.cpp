// The track edges drawn for the editor.
#include "dev_tools/gizmos_for_spline.h"

#include "automaton/editor_utils/gizmos.h"

namespace Core::Gizmos {

// Samples the spline at even steps and joins neighbouring samples into two polylines, one on each
// side of it.
const Reflect::Registrar GizmosForSpline::_registration =
    Reflect::Class<GizmosForSpline>("Core::Gizmos::GizmosForSpline")
        .Base<Engine::Behaviour>()
        .Field("_delta", &GizmosForSpline::_delta)
        .Field("_radius", &GizmosForSpline::_radius)
        .Field("_spline", &GizmosForSpline::_spline);

void GizmosForSpline::OnDrawGizmos() {
    using Corvane::FSA::EditorUtils::Gizmos;
    const Spline::SplinePath* spline = _spline.Get();
    // The negated comparison also turns away NaN; a zero or negative step would never bring the
    // loop below to its end.
    if (!Gizmos::IsDrawing() || !spline || !(_delta > 0.0f))
        return;
    // Yellow stands out against the grey road, its white borders and the sky.
    Gizmos::SetColor(Engine::Color::Yellow());
    const float length = spline->Length();
    auto edges = [&](float distance) {
        const Spline::SplineSample s = spline->Sample(distance);
        const Engine::Vector3 side = s.rotation * Engine::Vector3::Right() * _radius;
        return std::pair{s.location + side, s.location - side};
    };
    auto [right, left] = edges(0.0f);
    // The bound runs one step past the length so that the end is drawn too: with length 1 and step
    // 0.4 the samples lie at 0, 0.4, 0.8 and, clamped from 1.2, at 1.
    for (float d = _delta; d < length + _delta; d += _delta) {
        auto [nextRight, nextLeft] = edges(d < length ? d : length);
        Gizmos::DrawLine(right, nextRight);
        Gizmos::DrawLine(left, nextLeft);
        right = nextRight;
        left = nextLeft;
        if (d >= length)
            break;
    }
}

} // namespace Core::Gizmos
