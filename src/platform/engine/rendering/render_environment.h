// A scene's fog and ambient light: written to the render settings when its object becomes active.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/math/color.h"

namespace Engine {

/// The fog colour and the sky are left alone: the level's art style sets those.
class RenderEnvironment final : public Component {
public:
    bool GetFog() const { return _fog; }
    void SetFog(bool fog) { _fog = fog; }
    /// World units from the camera where linear fog begins and where it is whole.
    float GetFogStartDistance() const { return _fogStartDistance; }
    void SetFogStartDistance(float distance) { _fogStartDistance = distance; }
    float GetFogEndDistance() const { return _fogEndDistance; }
    void SetFogEndDistance(float distance) { _fogEndDistance = distance; }
    Color GetAmbientLight() const { return _ambientLight; }
    void SetAmbientLight(Color color) { _ambientLight = color; }

    /// Writes the values to the render settings; enabling the object does this.
    void Apply() const;

protected:
    void EngineEnable() override { Apply(); }

private:
    static const Reflect::Registrar _registration;

    bool _fog = true;
    float _fogStartDistance = 20.0f;
    float _fogEndDistance = 90.0f;
    Color _ambientLight{0.45f, 0.5f, 0.6f, 1.0f};
};

} // namespace Engine
