// The privacy screen.
#include "rating_and_settings/privacy_checker.h"

#include "platform/ads/ad_mediation.h"
#include "platform/engine/application/application.h"
#include "progress_store/data.h"

// Shows or hides the privacy screen by a stored acceptance flag. Start hides it when the flag is
// set; otherwise the screen keeps the state the scene gave it until Accept passes on the consent,
// stores the flag and closes. The two link methods only open a page and leave the flag alone.
const Reflect::Registrar PrivacyChecker::_registration = Reflect::Class<PrivacyChecker>("PrivacyChecker")
                                                             .Base<Engine::Behaviour>()
                                                             .Field("_privacyScreen", &PrivacyChecker::_privacyScreen)
                                                             .Method("OpenPrivacy", &PrivacyChecker::OpenPrivacy)
                                                             .Method("OpenTerms", &PrivacyChecker::OpenTerms)
                                                             .Method("Accept", &PrivacyChecker::Accept);

void PrivacyChecker::Start() {
    if (Zeph::Data::Data::GetPrivacyAccepted())
        Close();
}

void PrivacyChecker::OpenPrivacy() {
    Engine::Application::OpenURL(PrivacyPolicyUrl);
}

void PrivacyChecker::OpenTerms() {
    Engine::Application::OpenURL(TermsOfUseUrl);
}

void PrivacyChecker::Accept() {
    AdsSdk::AdMediation::SetHasUserConsent(true);
    Zeph::Data::Data::SavePrivacyAccepted(true);
    Close();
}

// Start comes through here too, so closing by itself records nothing; the flag is written in
// Accept.
void PrivacyChecker::Close() {
    if (_privacyScreen)
        _privacyScreen->SetActive(false);
}
