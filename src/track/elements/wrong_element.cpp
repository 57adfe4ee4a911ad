// The wrong-element marker.
#include "track/elements/wrong_element.h"

#include "feedback/camera_shake_wrong_element.h"
#include "platform/engine/core/scene_manager.h"

namespace Core::TrackObjects {

const Reflect::Registrar WrongElement::_registration =
    Reflect::Class<WrongElement>("Core::TrackObjects::WrongElement")
        .Base<Engine::Behaviour>()
        // Written on wake-up whatever a file says; a field so that scene dumps show what the level check found.
        .Field("_isWrong", &WrongElement::_isWrong);

void WrongElement::Awake() {
    _isWrong = true;
}

void WrongElement::Start() {
    _audioPickableElements = Engine::SceneManager::FindObjectOfType<Feedback::AudioPickableElements>();
    _wrongElementPanel = Engine::SceneManager::FindObjectOfType<WrongElementPanel>();
    _collectElementReminder = Engine::SceneManager::FindObjectOfType<CollectElementReminder>();
}

void WrongElement::PickUp() {
    if (!_isWrong)
        return;
    ShowPanel();
    // The play screen that holds the reminder may still have been closed when this marker started.
    if (!_collectElementReminder)
        _collectElementReminder = Engine::SceneManager::FindObjectOfType<CollectElementReminder>();
    if (CollectElementReminder* reminder = _collectElementReminder.Get())
        reminder->UpdateCountPickUpWrongElement();
    if (Feedback::AudioPickableElements* audio = _audioPickableElements.Get()) {
        audio->PlayWrongElementSound();
        audio->ResetPitchTrueElementSound();
    }
}

void WrongElement::ShowPanel() {
    if (!_wrongElementPanel)
        _wrongElementPanel = Engine::SceneManager::FindObjectOfType<WrongElementPanel>();
    if (WrongElementPanel* panel = _wrongElementPanel.Get())
        panel->Show();
    if (auto* shake = Engine::SceneManager::FindObjectOfType<Feedback::CameraShakeWrongElement>())
        shake->StartShakeRoutine();
}

} // namespace Core::TrackObjects
