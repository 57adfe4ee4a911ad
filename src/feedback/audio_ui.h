// The scene's sound player for the UI: the upgrade and the button click, each a one-shot on its own source.
#pragma once

#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Feedback {

class AudioUI final : public Engine::Behaviour {
public:
    void PlayUpgradeSound() { _upgrade.Play(); }
    void PlayClickButtonSound() { _clickButton.Play(); }

private:
    static const Reflect::Registrar _registration;

    AudioPickableElements::Sound _upgrade;
    AudioPickableElements::Sound _clickButton;
};

} // namespace Core::Feedback
