// The creature's health and damage for this run: the upgraded base values times the evolution's whole factor.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "player/characteristics/player_characteristic_dispenser.h"

namespace Core::Player::Characteristics {

class PlayerCharacteristics final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior,
                   PlayerCharacteristicDispenser* playerCharacteristicDispenser);

    /// Subscribes taking the base values to the Play launch (after the dispenser, which subscribes on wake-up).
    void Start() override;

    /// 0 until Play launches.
    int HealthValue() const { return _healthValue; }
    int DamageValue() const { return _damageValue; }
    int DefaultHealthValue() const { return _defaultHealthValue; }
    int DefaultDamageValue() const { return _defaultDamageValue; }

    /// The base times the largest whole number not above `factor`; never derived from the current value.
    void ModifyHealth(float factor);
    void ModifyDamage(float factor);
    /// Back to the base health; logs "current / base".
    void RefillHP();

private:
    static const Reflect::Registrar _registration;

    void TakeBaseValues();

    int _defaultHealthValue = 0;
    int _defaultDamageValue = 0;
    int _healthValue = 0;
    int _damageValue = 0;
    Engine::Ref<PlayerCharacteristicDispenser> _playerCharacteristicDispenser;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::Player::Characteristics
