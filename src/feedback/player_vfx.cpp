// The creature's effects.
#include "feedback/player_vfx.h"

#include "platform/engine/particles/particle_system.h"

namespace Core::Feedback {

// Holds lists of effect objects grouped by occasion and plays the win list on request. PlayWinVFX
// is registered by name, which lets a scene event reach it.
const Reflect::Registrar PlayerVFX::_registration =
    Reflect::Class<PlayerVFX>("Core::Feedback::PlayerVFX")
        .Base<Engine::Behaviour>()
        .Field("_getHit", &PlayerVFX::_getHit)
        .Field("_pickUpElementsGood", &PlayerVFX::_pickUpElementsGood)
        .Field("_pickUpElementsBad", &PlayerVFX::_pickUpElementsBad)
        .Field("_changeElement", &PlayerVFX::_changeElement)
        .Field("_evolution", &PlayerVFX::_evolution)
        .Field("_involution", &PlayerVFX::_involution)
        .Field("_chargeFinalHit", &PlayerVFX::_chargeFinalHit)
        .Field("_chargeFinalHitOneHit", &PlayerVFX::_chargeFinalHitOneHit)
        .Field("_finalHit", &PlayerVFX::_finalHit)
        .Field("_winVFX", &PlayerVFX::_winVFX)
        .Method("PlayWinVFX", &PlayerVFX::PlayWinVFX);

// Empty entries and objects without a particle system are skipped, and the rest still play. An
// empty list does nothing; an object listed twice gets Play twice.
void PlayerVFX::PlayWinVFX() {
    for (const Engine::Ref<Engine::SceneObject>& effect : _winVFX)
        if (effect)
            if (auto* particles = effect->GetComponent<Engine::ParticleSystem>())
                particles->Play();
}

} // namespace Core::Feedback
