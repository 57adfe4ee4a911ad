// The privacy screen shown at start until the player accepts the privacy terms, once per installation.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

class PrivacyChecker final : public Engine::Behaviour {
public:
    static constexpr const char* PrivacyPolicyUrl = "https://evorun.example/privacy-policy";
    static constexpr const char* TermsOfUseUrl = "https://evorun.example/terms-of-use";

    /// Closes the screen when the terms were accepted before.
    void Start() override;

    void OpenPrivacy();
    void OpenTerms();
    /// Gives the ad network the player's consent, remembers the acceptance and closes the screen.
    void Accept();

private:
    static const Reflect::Registrar _registration;

    void Close();

    Engine::Ref<Engine::SceneObject> _privacyScreen;
};
