// Hands of light that grow in, one for every second pick of light from the third on; they listen to the collider.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "player/collisions/player_collider.h"

namespace Core::Player::Animation {

class AddingRadioactiveHands final : public Engine::Behaviour {
public:
    static constexpr int HandsCount = 9;

    /// Finds the scene's player collider.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The counts 3, 5, ..., 19 grow hand (count - 3) / 2 to full size; every other count changes nothing.
    void ShowHand(int countPickElement);

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Engine::Transform>> _hands;
    /// Seconds for one hand to grow in.
    float _timeAddingHand = 0.5f;
    Engine::Ref<Collisions::PlayerCollider> _playerCollider;
};

} // namespace Core::Player::Animation
