// Lights: directional (like the sun, along the object's forward) and point lights with colour and intensity.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/math/color.h"

namespace Engine {

enum class LightType { Directional, Point };

class Light final : public Component {
public:
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    LightType GetLightType() const { return _type; }
    void SetLightType(LightType type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A multiplier of the colour; 0 or more.
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity);
    /// World units a point light reaches.
    float GetRange() const { return _range; }
    void SetRange(float range);

    /// Enabled lights in the order they were enabled.
    static const std::vector<Light*>& AllLights();

protected:
    bool EngineEnabled() const override { return _enabled; }
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    bool _enabled = true;
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
    float _range = 10.0f;
};

} // namespace Engine
