// The run camera's shakes.
#include "feedback/gameplay_camera_shaker.h"

namespace Core::Feedback {

// Registers CameraShaker as its base, where the camera and current profile fields are registered,
// and exposes both shakes by name so that scene events can call them.
const Reflect::Registrar GameplayCameraShaker::_registration =
    Reflect::Class<GameplayCameraShaker>("Core::Feedback::GameplayCameraShaker")
        .Base<CameraShaker>()
        .Field("_levelUP", &GameplayCameraShaker::_levelUP)
        .Field("_explosion", &GameplayCameraShaker::_explosion)
        .Method("LevelUpShake", &GameplayCameraShaker::LevelUpShake)
        .Method("ExplosionShake", &GameplayCameraShaker::ExplosionShake);

} // namespace Core::Feedback
