// The play screen's reminder to pick the level's own elements: after more wrong picks in a row than the
// threshold it pulses its hint and arrow for a while.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "reminders/hint_pulse.h"

class CollectElementReminder final : public Engine::Behaviour {
public:
    void Start() override;

    /// A wrong element was picked; past the threshold the reminder shows, unless it already does.
    void UpdateCountPickUpWrongElement();
    void ResetCountPickUpWrongElement();

    int CountPickUpWrongElement() const { return _countPickUpWrongElement; }
    bool IsShowing() const { return _isShow; }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine ReminderRoutine();
    Engine::Transform* HintTransform() const;
    Engine::Transform* ArrowTransform() const;

    Engine::Ref<Engine::Image> _arrow;
    Engine::Ref<Engine::Text> _hint;
    bool _isShow = false;
    /// Seconds the reminder pulses before it shrinks away.
    float _durationRiminder = 4.0f;
    int _countWrongElementForReminder = 2;
    int _countPickUpWrongElement = 0;
    HintPulse _pulse;
};
