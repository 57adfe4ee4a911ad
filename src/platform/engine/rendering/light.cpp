// Lights.
#include "platform/engine/rendering/light.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"

namespace Engine {
namespace {

// Keeps one program-wide list of enabled lights, which the enable and disable hooks edit and
// AllLights hands out by reference. The list is created on first use, so code running during
// static initialisation can reach it in any order. A runtime reset empties it without touching the
// lights themselves.
std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

const int resetHook = Runtime::AddResetHook([] { Enabled().clear(); });

const Reflect::Registrar lightType = Reflect::Class<LightType>("Engine::LightType")
                                         .Value("Directional", LightType::Directional)
                                         .Value("Point", LightType::Point);

} // namespace

const Reflect::Registrar Light::_registration = Reflect::Class<Light>("Engine::Light")
                                                    .Base<Component>()
                                                    .Field("enabled", &Light::_enabled)
                                                    .Field("lightType", &Light::_type)
                                                    .Field("color", &Light::_color)
                                                    .Field("intensity", &Light::_intensity)
                                                    .Field("range", &Light::_range);

void Light::SetEnabled(bool enabled) {
    // EnabledChanged runs only on a real change, and after the write, because EngineEnabled reads
    // the field.
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

void Light::SetIntensity(float intensity) {
    // The argument order also turns NaN into 0, since std::max returns its first argument when the
    // comparison fails.
    _intensity = std::max(0.0f, intensity);
}

void Light::SetRange(float range) {
    _range = std::max(0.0f, range);
}

const std::vector<Light*>& Light::AllLights() {
    return Enabled();
}

void Light::EngineEnable() {
    Enabled().push_back(this);
}

void Light::EngineDisable() {
    auto& lights = Enabled();
    // std::remove keeps the remaining lights in enabling order; a light that is not listed changes
    // nothing.
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

} // namespace Engine
