// The creature's effect objects, by occasion; the win effects play on request from a scene-bound event.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace Core::Feedback {

class PlayerVFX final : public Engine::Behaviour {
public:
    using Effects = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// Plays the particles of every win effect, in list order.
    void PlayWinVFX();

private:
    static const Reflect::Registrar _registration;

    Effects _getHit;
    Effects _pickUpElementsGood;
    Effects _pickUpElementsBad;
    Effects _changeElement;
    Effects _evolution;
    Effects _involution;
    Effects _chargeFinalHit;
    Effects _chargeFinalHitOneHit;
    Effects _finalHit;
    Effects _winVFX;
};

} // namespace Core::Feedback
