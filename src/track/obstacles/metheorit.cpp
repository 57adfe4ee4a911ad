// The falling meteorite.
#include "track/obstacles/metheorit.h"

#include <array>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/resources/instantiate.h"
#include "player/immortality/i_player_immortality.h"
#include "track/triggers/death_trigger.h"

namespace Core::TrackObjects {

// Lowers a meteorite to its target height, explodes it there once and ends the run if the blast
// sphere touches a collider on the player mask. Update drives the fall and calls Explode on
// arrival, while OnTriggerEnter is a second way into KillPlayer during the fall. `_exploded`
// closes both ways after the landing.
const Reflect::Registrar Metheorit::_registration = Reflect::Class<Metheorit>("Core::TrackObjects::Metheorit")
                                                        .Base<Engine::Behaviour>()
                                                        .Field("_loseReason", &Metheorit::_loseReason)
                                                        .Field("_killRadius", &Metheorit::_killRadius)
                                                        .Field("_fallingSpeed", &Metheorit::_fallingSpeed)
                                                        .Field("_explosionFX", &Metheorit::_explosionFX)
                                                        .Field("_playerLayer", &Metheorit::_playerLayer)
                                                        .Field("ExplosionShake", &Metheorit::ExplosionShake)
                                                        .Field("targetPosY", &Metheorit::targetPosY);

void Metheorit::Start() {
    _gameStateBehavior = Engine::SceneManager::FindObjectOfType<Game::GameStateBehavior>();
}

void Metheorit::Update() {
    if (_exploded)
        return;
    Engine::Transform* transform = GetTransform();
    Engine::Vector3 position = transform->Position();
    // The last step may overshoot the target, and the next Update then sets the exact height
    // before exploding, so the blast is centred on the ground point. At 10 units per second, a
    // frame of 0.02 s lowers it by 0.2.
    if (position.y > targetPosY) {
        position.y -= _fallingSpeed * Engine::Time::DeltaTime();
        transform->SetPosition(position);
        return;
    }
    position.y = targetPosY;
    transform->SetPosition(position);
    Explode();
}

void Metheorit::Explode() {
    // Set first, because the object lives on until the end of the frame and a contact could still
    // arrive in it.
    _exploded = true;
    Engine::Vector3 position = GetTransform()->Position();
    std::array<Engine::Collider*, 8> found{};
    // Only whether something was found matters, so the limit of 8 results costs nothing. The
    // default mask of 0 has no layer bit set and finds nothing.
    int count = Engine::Physics::OverlapSphereNonAlloc(position, _killRadius, found, _playerLayer);
    if (_explosionFX)
        Engine::Instantiate(_explosionFX.Get(), position, Engine::Quaternion::Identity());
    if (count > 0)
        KillPlayer();
    // Both events are raised whether or not the creature was hit.
    ExplosionShake.Invoke();
    OnMetheorDestroy.Invoke();
    Engine::Object::Destroy(GetSceneObject());
}

void Metheorit::OnTriggerEnter(Engine::Collider* other) {
    // A contact does not stop the meteorite: it falls on and still explodes at its target height.
    if (!_exploded && other && other->CompareTag("Player"))
        KillPlayer();
}

void Metheorit::KillPlayer() {
    // The blast reaches the creature without a contact of its own, so it asks whether the creature is in its
    // second of invulnerability after a continue (a loss then would leave the run stopped with no lose screen).
    if (auto* immortality = Engine::SceneManager::FindObjectOfType<Player::IPlayerImmortality>();
        immortality && immortality->IsImmortal())
        return;
    LaunchLose(_gameStateBehavior.Get(), _loseReason);
}

} // namespace Core::TrackObjects
