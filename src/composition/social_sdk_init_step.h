// The start-up step that starts the social SDK; the pipeline does not wait for the SDK.
#pragma once

#include "startup/initialization_step_base.h"

namespace SDK {

class SocialSdkInitStep final : public Corvane::Bootstrap::InitializationStepBase {
public:
    Engine::Routine Process() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK
