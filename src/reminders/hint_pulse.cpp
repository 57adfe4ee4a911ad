// The hint pulse.
#include "reminders/hint_pulse.h"

#include "platform/tween/tweens.h"

namespace {

// Runs the scale tweens of a hint and its arrow: starting keeps one handle per pulse, and hiding
// uses those handles to stop the pulses. A null target gets an empty handle and no tween.
Tween::Handle Pulse(Engine::Transform* target) {
    if (!target)
        return {};
    return Tween::Tweens::Scale(target, 1.0f, 1.0f).SetLoops(4, Tween::LoopType::Yoyo);
}

void Shrink(Engine::Transform* target) {
    if (target)
        Tween::Tweens::Scale(target, 0.0f, 2.0f);
}

} // namespace

void HintPulse::Start(Engine::Transform* hint, Engine::Transform* arrow) {
    hintTween = Pulse(hint);
    arrowTween = Pulse(arrow);
}

void HintPulse::Hide(Engine::Transform* hint, Engine::Transform* arrow) {
    // Both pulses stop first because they drive the same scale that the shrink is about to change.
    hintTween.Kill();
    arrowTween.Kill();
    Shrink(hint);
    Shrink(arrow);
}
