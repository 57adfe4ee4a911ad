// The damage modifier.
#include "player/characteristics/damage_modifier.h"

namespace Core::Player::Characteristics {

// Scales the base damage by the linear factor for the progress: with the default maximum 4,
// progress 0.5 gives 2.5, which ModifyDamage floors to 2.
const Reflect::Registrar DamageModifier::_registration =
    Reflect::Class<DamageModifier>("Core::Player::Characteristics::DamageModifier").Base<BasicModifier>();

void DamageModifier::Apply(float ratio) {
    if (PlayerCharacteristics* characteristics = Characteristics())
        characteristics->ModifyDamage(Factor(ratio));
}

} // namespace Core::Player::Characteristics
