// The modifier that multiplies the creature's damage with the evolution progress.
#pragma once

#include "player/characteristics/basic_modifier.h"

namespace Core::Player::Characteristics {

class DamageModifier final : public BasicModifier {
public:
    void Apply(float ratio) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Characteristics
