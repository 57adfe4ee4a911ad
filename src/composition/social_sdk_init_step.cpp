// The social SDK step.
#include "composition/social_sdk_init_step.h"

#include "composition/social_sdk_init.h"

namespace SDK {

// Starts the social SDK from a coroutine that ends without yielding, leaving the SDK's callbacks
// to come later.
const Reflect::Registrar SocialSdkInitStep::_registration =
    Reflect::Class<SocialSdkInitStep>("SDK::SocialSdkInitStep").Base<Corvane::Bootstrap::InitializationStepBase>();

Engine::Routine SocialSdkInitStep::Process() {
    SocialSdkInit::Initialize();
    co_return;
}

} // namespace SDK
