// The one place where the creature's trigger contacts become game events: it looks up the track-object
// components on whatever enters the creature's trigger volume and calls them.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "player/evolution/player_evolution.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Core::Player::Collisions {

class PlayerCollider final : public Engine::Behaviour {
public:
    void Construct(Evolution::PlayerEvolution* playerEvolution);

    /// A pickable element hands its element to the evolution.
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Evolution::PlayerEvolution> _playerEvolution;
};

} // namespace Core::Player::Collisions
