// A characteristic modifier: turns the evolution progress into a whole-number factor on one characteristic.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "player/characteristics/player_characteristics.h"

namespace Core::Player::Characteristics {

class BasicModifier : public Engine::Behaviour {
public:
    /// The factor at zero progress.
    static constexpr float DefaultFactor = 1.0f;

    void Construct(PlayerCharacteristics* playerCharacteristics);

    /// `ratio` is the evolution progress, 0 to 1; the factor runs from 1 at 0 to `MaxFactor` at 1.
    virtual void Apply(float ratio);

    float MaxFactor() const { return _maxFactor; }
    PlayerCharacteristics* Characteristics() const { return _playerCharacteristics.Get(); }

protected:
    BasicModifier() = default;
    float Factor(float ratio) const { return (_maxFactor - DefaultFactor) * ratio + DefaultFactor; }

private:
    static const Reflect::Registrar _registration;

    float _maxFactor = 4.0f;
    Engine::Ref<PlayerCharacteristics> _playerCharacteristics;
};

} // namespace Core::Player::Characteristics
