// The win effect.
#include "event_feedback/vfx_win.h"

#include "feedback/audio_gun.h"
#include "platform/engine/core/scene_manager.h"

namespace Core::Feedback {

// Plays the confetti particles and sound when the win state's action fires. Construct must supply
// the game state behaviour before Start, which otherwise returns without subscribing.
const Reflect::Registrar VFXWin::_registration =
    Reflect::Class<VFXWin>("Core::Feedback::VFXWin").Base<Engine::Behaviour>().Method("Construct", &VFXWin::Construct);

void VFXWin::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void VFXWin::Awake() {
    _particles = GetComponent<Engine::ParticleSystem>();
}

void VFXWin::Start() {
    if (!_gameStateBehavior)
        return;
    // Selects the state the next call subscribes to, so the two calls must keep this order.
    _gameStateBehavior->SwitchState<Game::WinGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &VFXWin::Play));
}

void VFXWin::Play() {
    // Looked up at each win; without an AudioGun the particles still play.
    if (auto* audio = Engine::SceneManager::FindObjectOfType<AudioGun>())
        audio->PlayConfettiSound();
    if (_particles)
        _particles->Play();
}

} // namespace Core::Feedback
