// Marks a pickable object as wrong for the level until the level check clears it, and gives the feedback of a
// wrong pick.
#pragma once

#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/behaviour.h"
#include "reminders/collect_element_reminder.h"
#include "reminders/wrong_element_panel.h"

namespace Core::TrackObjects {

class WrongElement final : public Engine::Behaviour {
public:
    /// Every marker starts wrong.
    void Awake() override;
    /// Finds the scene's pickup sound player, wrong-element panel and collect-element reminder.
    void Start() override;

    /// Only while wrong: the flash, the reminder's count, the wrong sound; the true-element streak ends.
    void PickUp();
    /// Flashes the wrong-element panel and shakes the camera, where the scene has them.
    void ShowPanel();
    void SetValue(bool isWrong) { _isWrong = isWrong; }
    void ResetValue() { _isWrong = true; }
    bool IsWrong() const { return _isWrong; }

private:
    static const Reflect::Registrar _registration;

    bool _isWrong = true;
    Engine::Ref<Feedback::AudioPickableElements> _audioPickableElements;
    Engine::Ref<WrongElementPanel> _wrongElementPanel;
    Engine::Ref<CollectElementReminder> _collectElementReminder;
};

} // namespace Core::TrackObjects
