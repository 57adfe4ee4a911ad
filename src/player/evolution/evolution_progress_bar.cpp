// The evolution bar.
#include "player/evolution/evolution_progress_bar.h"

#include "platform/engine/math/mathf.h"
#include "platform/tween/tweens.h"

namespace Core::Player::Evolution {

// Shows the evolution progress by tweening an image's fill; without an image the call does
// nothing.
const Reflect::Registrar EvolutionProgressBar::_registration =
    Reflect::Class<EvolutionProgressBar>("Core::Player::Evolution::EvolutionProgressBar")
        .Base<Engine::Behaviour>()
        .Field("_bar", &EvolutionProgressBar::_bar)
        .Field("_fillAmountTime", &EvolutionProgressBar::_fillAmountTime);

void EvolutionProgressBar::SetFillAmount(float fillAmount) {
    Engine::Image* bar = _bar.Get();
    if (!bar)
        return;
    // The tween takes time, so the image lags behind the requested value; read the exact progress
    // from PlayerEvolution instead.
    Tween::Tweens::FillAmount(bar, Engine::Mathf::Clamp01(fillAmount), _fillAmountTime);
}

} // namespace Core::Player::Evolution
