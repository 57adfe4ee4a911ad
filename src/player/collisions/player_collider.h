// The one place where the creature's trigger contacts become game events: it looks up the track-object
// components on whatever enters the creature's trigger volume and calls them.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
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

    /// Raised on every pick of the element named "Light", with the number of such picks in this level so far
    /// (1 on the first).
    Engine::Event<int> PickUpLight;
    int PickUpLightCount() const { return _pickUpLightCount; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Evolution::PlayerEvolution> _playerEvolution;
    // The collider is part of the level's player, so the count starts again with every level.
    int _pickUpLightCount = 0;
};

} // namespace Core::Player::Collisions
