// The evolution bar on the play screen: a filled image that eases to each new progress.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"

namespace Core::Player::Evolution {

class EvolutionProgressBar final : public Engine::Behaviour {
public:
    /// Clamps to [0, 1] and tweens the bar from where it is over the fill time; earlier tweens keep running.
    void SetFillAmount(float fillAmount);

    Engine::Image* Bar() const { return _bar.Get(); }
    /// Seconds of one change.
    float FillAmountTime() const { return _fillAmountTime; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _bar;
    float _fillAmountTime = 0.3f;
};

} // namespace Core::Player::Evolution
