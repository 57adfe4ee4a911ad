// The common part of the characteristic modifiers.
#include "player/characteristics/basic_modifier.h"

namespace Core::Player::Characteristics {

// Gives modifiers a shared way to reach the characteristics they change and a reflected maximum
// factor. The base Apply does nothing, so a derived class has an effect only by overriding it.
const Reflect::Registrar BasicModifier::_registration =
    Reflect::Class<BasicModifier>("Core::Player::Characteristics::BasicModifier")
        .Base<Engine::Behaviour>()
        .Method("Construct", &BasicModifier::Construct)
        .Field("_maxFactor", &BasicModifier::_maxFactor);

void BasicModifier::Construct(PlayerCharacteristics* playerCharacteristics) {
    _playerCharacteristics = playerCharacteristics;
}

void BasicModifier::Apply(float) {}

} // namespace Core::Player::Characteristics
