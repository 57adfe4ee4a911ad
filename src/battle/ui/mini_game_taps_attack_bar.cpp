// The tap bar.
#include "battle/ui/mini_game_taps_attack_bar.h"

#include "platform/tween/tweens.h"

namespace Core::Battle::UI {

// Eases an image's fill toward a requested amount with a tween.
const Reflect::Registrar MiniGameTapsAttackBar::_registration =
    Reflect::Class<MiniGameTapsAttackBar>("Core::Battle::UI::MiniGameTapsAttackBar")
        .Base<Engine::Behaviour>()
        .Field("_fillImage", &MiniGameTapsAttackBar::_fillImage)
        .Field("_fillAmountTime", &MiniGameTapsAttackBar::_fillAmountTime);

// The amount is passed on unclamped, so callers keep it within 0 to 1. Without an image the call
// does nothing.
void MiniGameTapsAttackBar::Fill(float amount) {
    if (Engine::Image* image = _fillImage.Get())
        Tween::Tweens::FillAmount(image, amount, _fillAmountTime);
}

} // namespace Core::Battle::UI
