// The wrong-element marker.
#include "track/elements/wrong_element.h"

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
}

void WrongElement::PickUp() {
    if (!_isWrong)
        return;
    ShowPanel();
    if (Feedback::AudioPickableElements* audio = _audioPickableElements.Get()) {
        audio->PlayWrongElementSound();
        audio->ResetPitchTrueElementSound();
    }
}

void WrongElement::ShowPanel() {
    ++_panelShows;
}

} // namespace Core::TrackObjects
