// An authored camera shake: the noise it sets, how long it fades and how long it waits to start.
#pragma once

#include "platform/engine/resources/data_asset.h"

namespace Core::Feedback {

class ShakeProfile final : public Engine::DataAsset {
public:
    /// The noise stage's frequency gain while the shake runs.
    float frequency = 1.0f;
    /// The amplitude gain the shake starts at; it falls linearly to 0 over `time`.
    float intensity = 1.0f;
    /// Seconds.
    float time = 0.5f;
    /// Seconds before the shake starts.
    float delay = 0.0f;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Feedback
