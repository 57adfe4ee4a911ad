// Render settings.
#include "platform/engine/rendering/render_settings.h"

#include "platform/engine/core/runtime.h"

namespace Engine {
namespace {

// Holds one process-wide set of render values that the static accessors read and write in place
// through Current(). Setters store what they are given, without clamping or ordering the fog
// distances. A reset assigns a fresh State, so the initialisers here are also the values a reset
// restores.
struct State {
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor = RenderSettings::DefaultFogColor;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambient = RenderSettings::DefaultAmbientLight;
};

// The local static is built on first use, so a call made during another file's static
// initialisation still finds a constructed state.
State& Current() {
    static State state;
    return state;
}

// The constant exists for its side effect: initialising it registers the hook.
const int resetHook = Runtime::AddResetHook([] { RenderSettings::ResetToDefaults(); });

} // namespace

Material* RenderSettings::GetSkybox() {
    return Current().skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    Current().skybox = material;
}
bool RenderSettings::GetFog() {
    return Current().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Current().fog = enabled;
}
Color RenderSettings::GetFogColor() {
    return Current().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    Current().fogColor = color;
}
float RenderSettings::GetFogStartDistance() {
    return Current().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Current().fogStart = distance;
}
float RenderSettings::GetFogEndDistance() {
    return Current().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Current().fogEnd = distance;
}
Color RenderSettings::GetAmbientLight() {
    return Current().ambient;
}
void RenderSettings::SetAmbientLight(Color color) {
    Current().ambient = color;
}

void RenderSettings::ResetToDefaults() {
    // Replacing the whole struct also clears the skybox reference.
    Current() = State{};
}

} // namespace Engine
