// The refill offer of the boss battle: when the creature's health is gone and a rewarded ad is ready, one full
// refill for watching it, offered for a few seconds of real time while the game is paused.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/ui/image.h"

/// Opened by the battle (through the scene's `RefillScreenHolder`) with the time scale already at 0; closing puts it
/// back to 1 and lets the battle look at the creature's health again, which goes on or ends in Lose `Boss`.
class RefillHPScreen final : public Engine::Behaviour {
public:
    void OpenWindow();
    /// The offer's press: the ad button on it shows the ad. The countdown stops while the ad plays.
    void ShowAd();

    bool IsOpen() const { return _open; }

private:
    static const Reflect::Registrar _registration;

    void OnEarnReward(bool result);
    void CloseWindow();
    void StopAsking();
    Engine::Routine Ask();

    Engine::Ref<Engine::SceneObject> _window;
    /// Seconds of real time the refill is offered.
    float _maxAskTime = 5.0f;
    Engine::Ref<Engine::Image> _fillImage;

    Engine::RoutineHandle _ask;
    bool _open = false;
};
