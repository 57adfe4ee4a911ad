// Social SDK start-up.
#include "composition/social_sdk_init.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/time.h"
#include "platform/social/social_client.h"

namespace SDK {

// Brings the social SDK up through two static callbacks, so no object has to outlive the request:
// one reports activation, the other stops and restarts game time.
void SocialSdkInit::Initialize() {
    if (SocialSdk::SocialClient::IsInitialized()) {
        SocialSdk::SocialClient::ActivateApp();
        return;
    }
    SocialSdk::SocialClient::Init(&SocialSdkInit::OnInitComplete, &SocialSdkInit::OnHideUnity);
}

void SocialSdkInit::OnInitComplete() {
    // The callback also arrives after a failed start, so the state is checked again.
    if (SocialSdk::SocialClient::IsInitialized())
        SocialSdk::SocialClient::ActivateApp();
    else
        Engine::Debug::LogError(InitFailedMessage);
}

void SocialSdkInit::OnHideUnity(bool isGameShown) {
    Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace SDK
