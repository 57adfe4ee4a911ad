// The count-down bar.
#include "battle/ui/timer_bar.h"

#include "platform/tween/tweens.h"

namespace Core::Battle::UI {

// Runs a count-down as a single tween sequence, kept in a member so that a restart or destruction
// can end it.
const Reflect::Registrar TimerBar::_registration = Reflect::Class<TimerBar>("Core::Battle::UI::TimerBar")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("_fill", &TimerBar::_fill)
                                                       .Field("_originPoint", &TimerBar::_originPoint);

void TimerBar::StartCountDown(float duration) {
    // The old sequence goes first; otherwise two would write the same fill.
    _currentMotionContainer.Kill();
    Engine::Image* fill = _fill.Get();
    if (!fill)
        return;
    fill->SetFillAmount(_originPoint);
    _currentMotionContainer = Tween::Tweens::NewSequence();
    _currentMotionContainer.Append(Tween::Tweens::FillAmount(fill, 0.0f, duration));
}

// Ends a running count-down so it does not outlive the bar.
void TimerBar::OnDestroy() {
    _currentMotionContainer.Kill();
}

} // namespace Core::Battle::UI
