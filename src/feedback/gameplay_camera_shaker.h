// The run camera's shakes: a level-up and an explosion, each by its own profile, bound to events in the scene.
#pragma once

#include "feedback/camera_shaker.h"

namespace Core::Feedback {

class GameplayCameraShaker final : public CameraShaker {
public:
    void LevelUpShake() { Shake(_levelUP.Get()); }
    /// Without an explosion profile nothing shakes, though the camera is still bound.
    void ExplosionShake() { Shake(_explosion.Get()); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<ShakeProfile> _levelUP;
    Engine::Ref<ShakeProfile> _explosion;
};

} // namespace Core::Feedback
