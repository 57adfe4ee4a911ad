// The wrong-element reminder.
#include "reminders/collect_element_reminder.h"

#include "platform/engine/core/scene_object.h"

// Counts wrong picks and runs a timed reminder once they pass the threshold. The routine pulses
// the hint and arrow, waits, hides them and clears the count, while _isShow makes a routine
// started during the show return at once.
const Reflect::Registrar CollectElementReminder::_registration =
    Reflect::Class<CollectElementReminder>("CollectElementReminder")
        .Base<Engine::Behaviour>()
        .Field("_arrow", &CollectElementReminder::_arrow)
        .Field("_hint", &CollectElementReminder::_hint)
        .Field("_durationRiminder", &CollectElementReminder::_durationRiminder)
        .Field("_countWrongElementForReminder", &CollectElementReminder::_countWrongElementForReminder);

void CollectElementReminder::Start() {
    ResetCountPickUpWrongElement();
}

void CollectElementReminder::ResetCountPickUpWrongElement() {
    _countPickUpWrongElement = 0;
    _isShow = false;
}

void CollectElementReminder::UpdateCountPickUpWrongElement() {
    ++_countPickUpWrongElement;
    // Strictly greater: with a threshold of 2 the third wrong pick starts the reminder. While the
    // component is inactive, picks are still counted but start nothing.
    if (_countPickUpWrongElement > _countWrongElementForReminder && IsActiveAndEnabled())
        StartRoutine(ReminderRoutine());
}

Engine::Transform* CollectElementReminder::HintTransform() const {
    return _hint ? _hint->GetTransform() : nullptr;
}

Engine::Transform* CollectElementReminder::ArrowTransform() const {
    return _arrow ? _arrow->GetTransform() : nullptr;
}

Engine::Routine CollectElementReminder::ReminderRoutine() {
    if (_isShow)
        co_return;
    _isShow = true;
    _pulse.Start(HintTransform(), ArrowTransform());
    co_await Engine::WaitSeconds{_durationRiminder};
    _pulse.Hide(HintTransform(), ArrowTransform());
    // Picks made during the show are dropped with the rest, so the next reminder needs a full new
    // run.
    ResetCountPickUpWrongElement();
}
