// Marks a pickable object as wrong for the level until the level check clears it, and gives the feedback of a
// wrong pick.
#pragma once

#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

class WrongElement final : public Engine::Behaviour {
public:
    /// Every marker starts wrong.
    void Awake() override;
    /// Finds the scene's pickup sound player.
    void Start() override;

    /// Only while wrong: the flash and the wrong sound; the true-element streak ends.
    void PickUp();
    /// Flashes the wrong-element panel and shakes the camera, where the scene has them.
    void ShowPanel();
    void SetValue(bool isWrong) { _isWrong = isWrong; }
    void ResetValue() { _isWrong = true; }
    bool IsWrong() const { return _isWrong; }

    /// Times `ShowPanel` ran; the panel and the camera shake belong to the screens.
    int PanelShows() const { return _panelShows; }

private:
    static const Reflect::Registrar _registration;

    bool _isWrong = true;
    Engine::Ref<Feedback::AudioPickableElements> _audioPickableElements;
    int _panelShows = 0;
};

} // namespace Core::TrackObjects
