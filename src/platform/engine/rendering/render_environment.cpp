// A scene's fog and ambient light.
#include "platform/engine/rendering/render_environment.h"

#include <algorithm>

#include "platform/engine/rendering/render_settings.h"

namespace Engine {

const Reflect::Registrar RenderEnvironment::_registration =
    Reflect::Class<RenderEnvironment>("Engine::RenderEnvironment")
        .Base<Component>()
        .Field("fog", &RenderEnvironment::_fog)
        .Field("fogStartDistance", &RenderEnvironment::_fogStartDistance)
        .Field("fogEndDistance", &RenderEnvironment::_fogEndDistance)
        .Field("ambientLight", &RenderEnvironment::_ambientLight);

void RenderEnvironment::Apply() const {
    RenderSettings::SetFog(_fog);
    // An end before the start would make the fog negative; the fog then starts and ends at the same place.
    const float start = std::max(0.0f, _fogStartDistance);
    RenderSettings::SetFogStartDistance(start);
    RenderSettings::SetFogEndDistance(std::max(start, _fogEndDistance));
    RenderSettings::SetAmbientLight(_ambientLight);
}

} // namespace Engine
