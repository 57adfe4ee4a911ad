// The scene's look around its renderers: sky material, fog and ambient light.
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/rendering/material.h"

namespace Engine {

/// One set for the whole run; `Runtime::Reset` puts every value back to its default.
class RenderSettings {
public:
    /// Null when none is set or it was destroyed.
    static Material* GetSkybox();
    static void SetSkybox(Material* material);
    static bool GetFog();
    static void SetFog(bool enabled);
    static Color GetFogColor();
    static void SetFogColor(Color color);
    /// World units from the camera, for linear fog.
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color GetAmbientLight();
    static void SetAmbientLight(Color color);

    static void ResetToDefaults();

    static constexpr Color DefaultFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color DefaultAmbientLight{0.212f, 0.227f, 0.259f, 1.0f};
};

} // namespace Engine
