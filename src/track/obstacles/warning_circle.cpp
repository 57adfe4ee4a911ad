// The meteorite's warning circle.
#include "track/obstacles/warning_circle.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/rendering/material.h"

namespace Core::TrackObjects {

// Animates a circle's scale and opacity with a countdown. PlayWarningCircleAnim stores the
// duration and the material's colour, and Update does the rest until _remaining runs out; before
// that call, or with a duration of zero or less, Update changes nothing.
const Reflect::Registrar WarningCircle::_registration =
    Reflect::Class<WarningCircle>("Core::TrackObjects::WarningCircle")
        .Base<Engine::Behaviour>()
        .Field("_spriteRenderer", &WarningCircle::_spriteRenderer)
        .Method("DestroyCircle", &WarningCircle::DestroyCircle);

void WarningCircle::PlayWarningCircleAnim(float duration) {
    _duration = duration;
    _remaining = duration;
    if (_spriteRenderer)
        if (Engine::Material* material = _spriteRenderer->GetMaterial())
            _color = material->GetMainColor();
}

void WarningCircle::Update() {
    if (_remaining <= 0.0f)
        return;
    _remaining -= Engine::Time::DeltaTime();
    // The share of time left, clamped so that the last frame ends exactly at full scale and alpha.
    // With 0.5 of 2 seconds left it is 0.25, which gives scale 0.875 and alpha 0.75.
    float left = _duration > 0.0f ? std::max(_remaining, 0.0f) / _duration : 0.0f;
    float scale = Engine::Mathf::Lerp(1.0f, 0.5f, left);
    GetTransform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    if (_spriteRenderer)
        if (Engine::Material* material = _spriteRenderer->GetMaterial()) {
            // Only alpha is animated; red, green and blue stay as they were when the animation
            // began.
            Engine::Color color = _color;
            color.a = Engine::Mathf::Lerp(1.0f, 0.0f, left);
            material->SetMainColor(color);
        }
}

void WarningCircle::DestroyCircle() {
    // Removes the whole scene object, not just this component.
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Core::TrackObjects
