// The haptic of one game event: checked against the player's switch when the event arrives, played at once or
// after a delay.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/haptics/haptic_player.h"

namespace Core::Feedback {

class VibrationBase : public Engine::Behaviour {
protected:
    VibrationBase() = default;
    /// Nothing when vibration is switched off now; a delayed haptic plays even if it is switched off meanwhile.
    void Vibrate();

private:
    static const Reflect::Registrar _registration;

    void Play() const;

    Haptics::HapticTypes _hapticType = Haptics::HapticTypes::None;
    /// Seconds.
    float _delay = 0.0f;
};

/// A haptic for an event without arguments of an injected collaborator, subscribed while enabled.
template <class TSource, Engine::Event<> TSource::*TEvent>
class EventVibration : public VibrationBase {
public:
    void Construct(TSource* source) { _source = source; }
    void OnEnable() override {
        if (_source)
            (_source.Get()->*TEvent).Subscribe(this, &EventVibration::OnEvent);
    }
    void OnDisable() override {
        if (_source)
            (_source.Get()->*TEvent).Unsubscribe(this, &EventVibration::OnEvent);
    }

protected:
    virtual void OnEvent() { Vibrate(); }

private:
    Engine::Ref<TSource> _source;
};

} // namespace Core::Feedback
