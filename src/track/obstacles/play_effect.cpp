// The one-shot effect.
#include "track/obstacles/play_effect.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::TrackObjects {

// Spawns an effect once a watched transform's local scale reaches Threshold. Update tests this
// each frame, and the first success clears `_isValid`, which blocks further spawns, even if no
// effect was set.
const Reflect::Registrar PlayEffect::_registration = Reflect::Class<PlayEffect>("Core::TrackObjects::PlayEffect")
                                                         .Base<Engine::Behaviour>()
                                                         .Field("_size", &PlayEffect::_size)
                                                         .Field("_effect", &PlayEffect::_effect);

void PlayEffect::Update() {
    // Only x is compared: growth along y or z alone triggers nothing.
    if (!_isValid || !_size || _size->LocalScale().x < Threshold)
        return;
    if (Engine::ParticleSystem* effect = _effect.Get()) {
        Engine::Instantiate(effect->GetSceneObject(), GetTransform()->Position(), Engine::Quaternion::Identity());
        effect->Play();
    }
    _isValid = false;
}

} // namespace Core::TrackObjects
