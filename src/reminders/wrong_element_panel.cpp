// The wrong-pick flash.
#include "reminders/wrong_element_panel.h"

#include "platform/tween/tweens.h"

// Flashes the image on its own object by fading its alpha up and back, keeping the handle so that
// a repeated call can restart the flash.
const Reflect::Registrar WrongElementPanel::_registration =
    Reflect::Class<WrongElementPanel>("WrongElementPanel").Base<Engine::Behaviour>();

void WrongElementPanel::Start() {
    _wrongPanel = GetComponent<Engine::Image>();
}

void WrongElementPanel::Show() {
    // Covers a call that comes before the start hook has looked the image up.
    if (!_wrongPanel)
        _wrongPanel = GetComponent<Engine::Image>();
    if (!_wrongPanel)
        return;
    // Rewinding must come before killing: the next fade starts from the current alpha, so a flash
    // cut off halfway would otherwise leave its partial alpha as the new resting value.
    _tween.Rewind();
    _tween.Kill();
    _tween = Tween::Tweens::Fade(_wrongPanel.Get(), FlashAlpha, FlashSeconds).SetLoops(2, Tween::LoopType::Yoyo);
}
