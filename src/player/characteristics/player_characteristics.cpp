// The creature's health and damage.
#include "player/characteristics/player_characteristics.h"

#include <cmath>
#include <string>

#include "platform/engine/core/debug.h"

namespace Core::Player::Characteristics {
namespace {

// Keeps a base and a current value for health and damage. The bases are copied from the dispenser
// when the Play action runs, and the modifiers then recompute the current values from those bases.
// Construct has to come before Start, which subscribes nothing without a game state; until the
// bases are taken, any scaling yields 0.
int Scaled(int base, float factor) {
    // The factor is floored before the multiplication, so values move in whole steps of the base:
    // base 10 with factor 2.9 gives 20, not 29. A factor from 0 up to just below 1 gives 0.
    return base * static_cast<int>(std::floor(factor));
}

} // namespace

// The current values are listed so that scene dumps show them; the levels leave them unset.
const Reflect::Registrar PlayerCharacteristics::_registration =
    Reflect::Class<PlayerCharacteristics>("Core::Player::Characteristics::PlayerCharacteristics")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCharacteristics::Construct)
        .Method("RefillHP", &PlayerCharacteristics::RefillHP)
        .Field("_healthValue", &PlayerCharacteristics::_healthValue)
        .Field("_damageValue", &PlayerCharacteristics::_damageValue);

void PlayerCharacteristics::Construct(Game::GameStateBehavior* gameStateBehavior,
                                      PlayerCharacteristicDispenser* playerCharacteristicDispenser) {
    _gameStateBehavior = gameStateBehavior;
    _playerCharacteristicDispenser = playerCharacteristicDispenser;
}

void PlayerCharacteristics::Start() {
    Game::GameStateBehavior* states = _gameStateBehavior.Get();
    if (!states)
        return;
    // Selects Play first, because the next call subscribes to the state that is current at that
    // moment.
    states->SwitchState<Game::PlayGameState>();
    states->SubscribeActionToCurrentState(Game::Action::Bind(this, &PlayerCharacteristics::TakeBaseValues));
}

// Overwrites the current values too, so a factor applied earlier is lost until the next Modify
// call. Without a dispenser all four values stay as they were.
void PlayerCharacteristics::TakeBaseValues() {
    PlayerCharacteristicDispenser* dispenser = _playerCharacteristicDispenser.Get();
    if (!dispenser)
        return;
    _defaultHealthValue = dispenser->GetHealth();
    _healthValue = _defaultHealthValue;
    _defaultDamageValue = dispenser->GetDamage();
    _damageValue = _defaultDamageValue;
}

void PlayerCharacteristics::ModifyHealth(float factor) {
    _healthValue = Scaled(_defaultHealthValue, factor);
}

void PlayerCharacteristics::ModifyDamage(float factor) {
    _damageValue = Scaled(_defaultDamageValue, factor);
}

void PlayerCharacteristics::RefillHP() {
    // Sets the unscaled base: at base 10 and factor 3, health goes from 30 to 10 until
    // ModifyHealth runs again. Damage keeps its factor.
    _healthValue = _defaultHealthValue;
    Engine::Debug::Log(std::to_string(_healthValue) + " / " + std::to_string(_defaultHealthValue), this);
}

} // namespace Core::Player::Characteristics
