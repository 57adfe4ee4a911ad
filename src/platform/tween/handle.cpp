// A generation-checked handle to a running tween or sequence: options, callbacks and control.
#include "platform/tween/handle.h"

#include <algorithm>

namespace Tween {

// Option setters write straight into the pooled slot, while completing, killing and rewinding go
// through the manager. Each call looks the slot up again with Find and does nothing on null, so a
// stale handle is harmless; setters still return the handle for chaining.
bool Handle::IsPlaying() const {
    Slot* s = Find();
    return s && s->playing;
}

Handle& Handle::SetEase(Ease ease) {
    if (Slot* s = Find())
        s->ease = ease;
    return *this;
}

// One number fills both fields because an ease reads at most one of them: Back takes the
// overshoot, Elastic the amplitude.
Handle& Handle::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (Slot* s = Find()) {
        s->ease = ease;
        s->overshoot = overshootOrAmplitude;
        s->amplitude = overshootOrAmplitude;
        s->period = period;
    }
    return *this;
}

Handle& Handle::SetLoops(int loops, LoopType type) {
    if (Slot* s = Find()) {
        // Zero becomes 1 and any negative count becomes -1, so -5 also loops forever.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Handle& Handle::SetDelay(float seconds) {
    if (Slot* s = Find(); s && !s->delayDone) {
        s->cold->delay = std::max(0.0f, seconds);
        // Restarts the countdown: setting 2 seconds after 1 second of waiting leaves 2, not 1.
        s->cold->delayLeft = s->cold->delay;
    }
    return *this;
}

Handle& Handle::SetRelative(bool relative) {
    if (Slot* s = Find())
        s->cold->relative = relative;
    return *this;
}

Handle& Handle::SetUnscaled(bool unscaled) {
    if (Slot* s = Find())
        s->unscaled = unscaled;
    return *this;
}

Handle& Handle::SetSnapping(bool snapping) {
    if (Slot* s = Find())
        s->snapping = snapping;
    return *this;
}

Handle& Handle::SetTarget(Engine::Object* target) {
    if (Slot* s = Find()) {
        s->target.Reset(target);
        s->hasTarget = target != nullptr;
    }
    return *this;
}

void Handle::Kill(bool complete) {
    if (!Find())
        return;
    if (complete)
        TweenManager::Get().Complete(_index);
    // Looked up again because completing may already have killed the tween.
    if (Find())
        TweenManager::Get().Kill(_index, true);
}

void Handle::Complete() {
    if (Find())
        TweenManager::Get().Complete(_index);
}

void Handle::Rewind() {
    if (Find())
        TweenManager::Get().Rewind(_index);
}

void Handle::Play() {
    if (Slot* s = Find())
        s->playing = true;
}

void Handle::Pause() {
    // A nested tween keeps its flag, since its sequence drives it.
    if (Slot* s = Find(); s && s->parent == NoSlot)
        s->playing = false;
}

void Handle::Restart() {
    // Rewind leaves the tween paused, so Play must follow it.
    Rewind();
    Play();
}

float Handle::Duration(bool withLoops) const {
    return Find() ? TweenManager::Get().Duration(_index, withLoops) : 0.0f;
}

int Handle::CompletedLoops() const {
    Slot* s = Find();
    return s ? s->completedLoops : 0;
}

} // namespace Tween
