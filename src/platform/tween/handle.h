// A generation-checked handle to a running tween or sequence: options, callbacks and control.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/core/object.h"
#include "platform/tween/penner.h"
#include "platform/tween/detail/tween_manager.h"

namespace Tween {

/// Copies name the same tween. Once the tween is killed or has completed every handle to it reads as
/// inactive and every call on it does nothing, even after its slot is reused.
/// Options take effect when set before the tween starts (its first frame step after the delay); callbacks
/// may be set at any time. Callbacks are stored inside the pooled slot (at most CallableCapacity bytes of
/// captures; larger callables do not compile), so setting them allocates nothing.
/// Calls on a tween nested in a sequence other than options and callbacks do nothing: control the sequence.
class Handle {
public:
    Handle() = default;

    /// Not killed and not completed.
    bool IsActive() const { return Find() != nullptr; }
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Handle&) const = default;

    Handle& SetEase(Ease ease);
    /// `overshootOrAmplitude` drives the Back eases (overshoot) and the Elastic ones (amplitude, with
    /// `period` in normalised time; 0 picks the ease's default).
    Handle& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    /// `loops` plays; -1 loops forever (inside a sequence it counts as 1).
    Handle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds before the first loop; played once, not per loop.
    Handle& SetDelay(float seconds);
    /// The end value given is a change from the start value.
    Handle& SetRelative(bool relative = true);
    /// Advances by the unscaled frame time, so it runs at time scale 0.
    Handle& SetUnscaled(bool unscaled = true);
    /// Rounds written values to whole numbers.
    Handle& SetSnapping(bool snapping = true);
    /// The tween is killed, without callbacks, once `target` is destroyed.
    Handle& SetTarget(Engine::Object* target);

    /// Runs once, when the last loop ends (or on Complete), before the tween is killed.
    template <class F>
    Handle& OnComplete(F f) {
        if (Slot* s = Find())
            s->cold->onComplete.Assign(std::move(f));
        return *this;
    }
    /// Runs when the tween is killed, also after it completes; not when its target was destroyed, nor on an
    /// engine reset.
    template <class F>
    Handle& OnKill(F f) {
        if (Slot* s = Find())
            s->cold->onKill.Assign(std::move(f));
        return *this;
    }
    /// Runs after every frame step that moved the tween.
    template <class F>
    Handle& OnUpdate(F f) {
        if (Slot* s = Find()) {
            s->cold->onUpdate.Assign(std::move(f));
            s->hasUpdate = true;
        }
        return *this;
    }

    /// Synchronous: once it returns nothing of the tween runs any more (its kill callback runs inside).
    /// With `complete` the tween first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    /// Jumps to the end of the last loop (the end of the current one for endless tweens), runs the
    /// completion callback and kills the tween. Callbacks inside a sequence are not run.
    void Complete();
    /// Back to the start values and paused; Play resumes it, delay included.
    void Rewind();
    void Play();
    void Pause();
    /// Rewind and Play.
    void Restart();

    /// Seconds of one loop, or of all loops (infinite for endless tweens); 0 when inactive.
    float Duration(bool withLoops = true) const;
    int CompletedLoops() const;

protected:
    friend class Tweens;
    friend class Sequence;
    Handle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    static Handle Of(std::uint32_t index) { return {index, TweenManager::Get().At(index).generation}; }
    Slot* Find() const { return TweenManager::Get().Find(_index, _generation); }

    std::uint32_t _index = NoSlot;
    std::uint32_t _generation = 0;
};

} // namespace Tween
