// A tween made of tweens, intervals and callbacks placed on one timeline; it loops like any tween.
#pragma once

#include <utility>

#include "platform/tween/handle.h"

namespace Tween {

/// Build a sequence before its first frame step. A nested tween belongs to the sequence from then on: it is
/// advanced, looped and killed with it. A callback fires once every time a loop passes its time, also when
/// one long frame jumps over it, and again on the way back in a yoyo loop. A nested tween whose target is
/// destroyed is skipped; the sequence carries on. The sequence's own ease is always linear.
class Sequence : public Handle {
public:
    Sequence() = default;

    /// At the end of the timeline.
    Sequence& Append(const Handle& tween);
    /// At the start of the last appended tween.
    Sequence& Join(const Handle& tween);
    /// At `atTime` seconds; the timeline grows when the tween ends after it.
    Sequence& Insert(float atTime, const Handle& tween);
    Sequence& AppendInterval(float seconds);
    /// Shifts everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    template <class F>
    Sequence& AppendCallback(F f) {
        return InsertCallback(Duration(false), std::move(f));
    }
    template <class F>
    Sequence& InsertCallback(float atTime, F f) {
        if (!Find())
            return *this;
        auto& manager = TweenManager::Get();
        std::uint32_t index = manager.Create(SlotKind::Callback);
        manager.At(index).cold->onComplete.Assign(std::move(f));
        manager.Insert(_index, index, atTime);
        return *this;
    }

    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Handle::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Handle::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) {
        Handle::SetUnscaled(unscaled);
        return *this;
    }
    Sequence& SetTarget(Engine::Object* target) {
        Handle::SetTarget(target);
        return *this;
    }
    template <class F>
    Sequence& OnComplete(F f) {
        Handle::OnComplete(std::move(f));
        return *this;
    }
    template <class F>
    Sequence& OnKill(F f) {
        Handle::OnKill(std::move(f));
        return *this;
    }
    template <class F>
    Sequence& OnUpdate(F f) {
        Handle::OnUpdate(std::move(f));
        return *this;
    }

private:
    friend class Tweens;
    Sequence(std::uint32_t index, std::uint32_t generation) : Handle(index, generation) {}
};

} // namespace Tween
