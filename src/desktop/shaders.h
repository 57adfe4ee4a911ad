// The GLSL sources of the scene renderer's programs.
#pragma once

namespace Desktop::Shaders {

/// Lit (or unlit) meshes with the main texture, emission, the two skin slots, the sun's shadow and fog.
extern const char* const SurfaceVertexShader;
extern const char* const SurfaceFragmentShader;
/// Depth only, from the sun.
extern const char* const ShadowVertexShader;
extern const char* const ShadowFragmentShader;
/// The sky behind everything: the art style's sky colour at the top melting into the fog at the horizon.
extern const char* const SkyVertexShader;
extern const char* const SkyFragmentShader;
/// Camera-facing particle quads.
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;
/// Coloured lines in world space, unlit and unfogged (the developer view's gizmos).
extern const char* const LineVertexShader;
extern const char* const LineFragmentShader;
/// UI quads in screen pixels (origin bottom-left): texture times vertex colour.
extern const char* const UiVertexShader;
extern const char* const UiFragmentShader;

} // namespace Desktop::Shaders
