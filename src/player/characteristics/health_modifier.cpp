// The health modifier.
#include "player/characteristics/health_modifier.h"

namespace Core::Player::Characteristics {

// Each call replaces the current health with the base times the floored factor, so repeated calls
// do not compound; without characteristics nothing happens.
const Reflect::Registrar HealthModifier::_registration =
    Reflect::Class<HealthModifier>("Core::Player::Characteristics::HealthModifier").Base<BasicModifier>();

void HealthModifier::Apply(float ratio) {
    if (PlayerCharacteristics* characteristics = Characteristics())
        characteristics->ModifyHealth(Factor(ratio));
}

} // namespace Core::Player::Characteristics
